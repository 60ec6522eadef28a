#include "presentation/TextMeshController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kFullSize = 1.5f;
constexpr float kGrowthPerFrame = 0.045f;
constexpr float kRisePerGrowthFrame = 0.025f;
constexpr float kRisePerDriftFrame = 0.005f;
}  // namespace

void TextMeshController::Start() {
    startingSize = transform().localScale;
    if (!tm) tm = GetComponent<TextMesh>();
    StartRoutine(ScaleUpCo());
}

// The label and its outline copies all show the text.
void TextMeshController::ShowText() {
    if (tm) {
        tm->text = myText;
        if (!myText.empty() && myText.front() == '-') tm->color = lossColor;
    }
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* outline = t.GetChild(i)->gameObject()->GetComponent<TextMesh>()) outline->text = myText;
}

Routine TextMeshController::ScaleUpCo() {
    ShowText();
    Transform& t = transform();
    // The pop counts frames, so it plays out even while the game is paused.
    while (t.localScale.x < kFullSize) {
        t.localScale.x += kGrowthPerFrame;
        t.localScale.y += kGrowthPerFrame;
        t.SetPosition(t.position() + Vector3{0, kRisePerGrowthFrame, 0});
        co_await NextFrame();
    }
    // The drift lasts one second of game time and stands still while the game is
    // paused: a paused game shows a still picture, not a text rising off the screen.
    float left = 2;
    do {
        left -= 2 * Time::DeltaTime();
        if (Time::DeltaTime() > 0) t.SetPosition(t.position() + Vector3{0, kRisePerDriftFrame, 0});
        if (left <= 0) Destroy(gameObject());
        co_await NextFrame();
    } while (left > 0);
}
