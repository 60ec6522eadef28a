// Every renderer owns its material: tinting one plate must never tint another,
// including copies made from a template.
#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

// Changes one renderer's material and checks that no other renderer sees the change. A material
// reaches a second renderer here either through Instantiate on a whole object or through plain
// assignment of the material member. Each test runs in its own world, and the fixture installs the
// engine services on it before the test body creates objects.
class MaterialCopyTest : public ::testing::Test {
protected:
    MaterialCopyTest() { InstallEngineServices(world); }
    World world;
};

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST_F(MaterialCopyTest, InstantiatedCopyHasItsOwnMaterial) {
    GameObject* plate = GameObject::Create("Plate");
    Renderer* original = plate->AddComponent<Renderer>();
    original->material.color = kRed;
    original->material.mainTexture = "shape:circle";

    GameObject* copy = Instantiate(plate, {1, 0, 0});
    Renderer* copied = copy->GetComponent<Renderer>();
    // The two renderers must be separate instances. If they were one, the equality check below
    // would compare a material with itself and prove nothing.
    ASSERT_NE(copied, original);
    EXPECT_EQ(copied->material, original->material);

    copied->material.color = kBlue;
    copied->material.mainTextureOffset = {0, 0.5f};
    EXPECT_EQ(original->material.color, kRed);
    EXPECT_EQ(original->material.mainTextureOffset, Vector2(0, 0));

    // The same check in the other direction: an edit to the source after copying must not reach
    // the copy.
    original->material.mainTexture = "shape:rect";
    EXPECT_EQ(copied->material.mainTexture, "shape:circle");
}

TEST_F(MaterialCopyTest, AssigningOneRenderersMaterialToAnotherCopiesIt) {
    Renderer* a = GameObject::Create("A")->AddComponent<Renderer>();
    Renderer* b = GameObject::Create("B")->AddComponent<Renderer>();
    a->material.color = kRed;
    b->material = a->material;
    // Only b's alpha drops to 0.5, so a must still compare equal to kRed, whose alpha is 1.
    b->material.color.a = 0.5f;
    EXPECT_EQ(a->material.color, kRed);
}

TEST_F(MaterialCopyTest, CopiesOfCopiesStayIndependent) {
    GameObject* plate = GameObject::Create("Plate");
    plate->AddComponent<Renderer>();
    std::vector<Renderer*> copies;
    for (int i = 0; i < 3; ++i) copies.push_back(Instantiate(plate)->GetComponent<Renderer>());
    // The middle copy is tinted, so the source and the copies made before and after it can all be
    // checked.
    copies[1]->material.color = kBlue;
    EXPECT_EQ(plate->GetComponent<Renderer>()->material.color, Color::White());
    EXPECT_EQ(copies[0]->material.color, Color::White());
    EXPECT_EQ(copies[2]->material.color, Color::White());
}

}  // namespace
