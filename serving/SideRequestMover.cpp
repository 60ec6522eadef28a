#include "serving/SideRequestMover.h"

#include "platform/render/Renderer.h"

void SideRequestMover::Describe(FieldBuilder<SideRequestMover>& f) {
    f.Field("sideReqPrice", &SideRequestMover::sideReqPrice)
        .Field("sideReqID", &SideRequestMover::sideReqID)
        .Field("beforeAfterMat", &SideRequestMover::beforeAfterMat)
        .Field("shape", &SideRequestMover::shape);
}

void SideRequestMover::SetMaterial(int matID) {
    if (!shape || matID < 0 || matID >= static_cast<int>(beforeAfterMat.size())) return;
    shape->material = beforeAfterMat[matID];
}

void SideRequestMover::ShowAsOrdered() {
    if (beforeAfterMat.size() >= 2) SetMaterial(1);
    enabled = false;
}
