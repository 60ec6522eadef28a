// Scene files name engine components; each name must make the right class.
#include "platform/EngineComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/MeshCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

struct Registered {
    const char* name;
    // type_index wraps the result of typeid, which cannot be copied into a table itself, and can
    // be compared with ==.
    std::type_index type;
    const char* someField;
};

TEST(EngineComponentsTest, EveryEngineComponentIsRegisteredUnderItsSceneName) {
    // This test makes no World, so it fills the registry itself before looking anything up.
    RegisterEngineComponents();
    // One field per class shows that its fields were registered along with the name. MeshCollider
    // is checked by "enabled", which other components have as well.
    const Registered table[] = {
        {"Camera", typeid(Camera), "orthographicSize"},
        {"BoxCollider", typeid(BoxCollider), "size"},
        {"MeshCollider", typeid(MeshCollider), "enabled"},
        {"Renderer", typeid(Renderer), "material"},
        {"TextMesh", typeid(TextMesh), "text"},
        {"Canvas", typeid(Canvas), "referenceResolution"},
        {"RectTransform", typeid(RectTransform), "anchoredPosition"},
        {"Text", typeid(Text), "fontSize"},
        {"Image", typeid(Image), "sprite"},
        {"Button", typeid(Button), "onClick"},
        {"Animator", typeid(Animator), "stateKeys"},
        {"AudioSource", typeid(AudioSource), "clip"},
    };
    for (const Registered& r : table) {
        const ComponentType* type = ComponentRegistry::Find(r.name);
        // Has to be an ASSERT: the lines below dereference type, so the test must stop at a name
        // that is not found.
        ASSERT_NE(type, nullptr) << r.name;
        // Catches a name registered for the wrong class, which a lookup by name alone would let
        // through.
        EXPECT_EQ(type->type, r.type) << r.name;
        EXPECT_NE(type->FindField(r.someField), nullptr) << r.name << "." << r.someField;
    }
}

}  // namespace
