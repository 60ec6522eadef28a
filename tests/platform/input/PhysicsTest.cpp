// Pointer picks: the first collider the ray from the camera meets.
#include "platform/input/Physics.h"

#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider.h"
#include "platform/input/MeshCollider.h"

#include <gtest/gtest.h>

namespace {

// Builds boxes along the z axis and sends rays through them to pin down which collider
// Physics::Raycast returns. Most checks go through HitName, which turns a result into the object's
// name or "(miss)", so a stack of colliders at different depths shows by name which were skipped.
// Raycasts read the colliders as they are at the time of the call, with no world step needed after
// an object is made, moved or switched off.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { InstallEngineServices(world); }

    BoxCollider* Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = position;
        BoxCollider* box = o->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    // Along +z from in front of everything, as a pick from the camera is.
    static Ray Pick(float x, float y) { return {{x, y, -10}, {0, 0, 1}}; }

    std::string HitName(const Ray& ray, float maxDistance = 1e30f) {
        RaycastHit hit;
        if (!Physics::Raycast(ray, hit, maxDistance)) return "(miss)";
        // The hit's object reference can read empty, so it is tested before the name is taken.
        return hit.gameObject ? hit.gameObject->name() : "(gone)";
    }

    World world;
};

TEST_F(PhysicsTest, NearestColliderWinsAndTheHitSaysWhere) {
    Box("far", {0, 0, 5});
    // Depth 2 around z = 1 spans z = 0 to 2, while the far box starts at z = 4.5. The far box is
    // made first, so the order of creation can't explain the result.
    BoxCollider* near = Box("near", {0, 0, 1}, {1, 1, 2});
    Box("aside", {3, 0, 0});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Pick(0.2f, -0.3f), hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.gameObject->name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 10);  // enters the near box's front face at z = 0
    EXPECT_EQ(hit.point, Vector3(0.2f, -0.3f, 0));
}

// The colliders that must be skipped stand in front of the two valid ones, so wrongly counting one
// of them would change the name returned. Destroy takes effect for picks at once, before the step
// that follows it.
TEST_F(PhysicsTest, SwitchedOffInactiveAndDestroyedCollidersAreNotHit) {
    Box("back", {0, 0, 5});
    Box("off", {0, 0, 1})->enabled = false;
    Box("inactive", {0, 0, 2})->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("HiddenStation");
    Box("child-of-inactive", {0, 0, 3})->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    BoxCollider* doomed = Box("destroyed", {0, 0, 4});
    EXPECT_EQ(HitName(Pick(0, 0)), "destroyed");
    Destroy(doomed->gameObject());
    EXPECT_EQ(HitName(Pick(0, 0)), "back") << "destroyed this frame already";
    world.Step(1 / 60.0f);
    EXPECT_EQ(HitName(Pick(0, 0)), "back");
}

TEST_F(PhysicsTest, AHitKeptPastItsObjectReadsEmpty) {
    BoxCollider* doomed = Box("doomed", {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Pick(0, 0), hit));
    EXPECT_EQ(hit.collider.Get(), doomed);
    Destroy(doomed->gameObject());
    world.Step(1 / 60.0f);
    // The hit refers to its collider and object through handles that turn empty once they are
    // gone, so a hit kept across frames must be tested before use.
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(hit.gameObject);
}

// The plate spans -0.5 to 0.5 on each axis, so x = 0.51 just misses it. From z = -10 its front
// face is 9.5 away: a reach of 9 falls short, and a reach of exactly 9.5 still hits.
TEST_F(PhysicsTest, MissesOutsideBehindBeyondReachAndFromInside) {
    Box("plate", {0, 0, 0});
    EXPECT_EQ(HitName(Pick(0.51f, 0)), "(miss)");
    EXPECT_EQ(HitName({{0, 0, 10}, {0, 0, 1}}), "(miss)") << "the box is behind the ray";
    EXPECT_EQ(HitName(Pick(0, 0), 9), "(miss)") << "beyond maxDistance";
    EXPECT_EQ(HitName(Pick(0, 0), 9.5f), "plate");
    EXPECT_EQ(HitName({{0, 0, 0}, {0, 0, 1}}), "(miss)") << "a ray starting inside goes through";
    EXPECT_EQ(HitName({{0, 0, 0}, {0, 0, 0}}), "(miss)") << "no direction";
}

TEST_F(PhysicsTest, CollidersGrowWithWorldScale) {
    GameObject* tray = GameObject::Create("Tray");
    tray->transform().localScale = {2, 2, 1};
    tray->transform().localPosition = {10, 0, 0};
    BoxCollider* box = Box("Dispenser", {1, 0, 0});
    // Passing false keeps localPosition at {1, 0, 0} as a value in the tray's space, so the tray's
    // scale and offset both apply to it.
    box->transform().SetParent(&tray->transform(), false);
    box->center = {0.5f, 0, 0};  // world centre x = 10 + 2 * (1 + 0.5) = 13, half width 1
    EXPECT_EQ(HitName(Pick(12.1f, 0)), "Dispenser");
    EXPECT_EQ(HitName(Pick(13.9f, 0.9f)), "Dispenser");
    EXPECT_EQ(HitName(Pick(11.9f, 0)), "(miss)");

    GameObject* quad = GameObject::Create("Quad");
    quad->transform().localPosition = {-5, 0, 0};
    // The collider gets no mesh here and is picked as a 1 by 1 square. Scaled, it covers x from -7
    // to -3 and y from -0.5 to 0.5, so -6.9 is inside and y = 0.6 is not.
    quad->transform().localScale = {4, 1, 1};
    quad->AddComponent<MeshCollider>();
    EXPECT_EQ(HitName(Pick(-6.9f, 0.4f)), "Quad");
    EXPECT_EQ(HitName(Pick(-5, 0.6f)), "(miss)");
}

// Both front faces are at z = -0.5, so the distances tie at x = 0 and the later box wins. At x =
// 0.4 the smaller box, which ends at 0.25, is out of the way.
TEST_F(PhysicsTest, EqualDistancesGoToTheObjectMadeLater) {
    Box("plate", {0, 0, 0});
    Box("ingredient", {0, 0, 0}, {0.5f, 0.5f, 1});
    EXPECT_EQ(HitName(Pick(0, 0)), "ingredient");
    EXPECT_EQ(HitName(Pick(0.4f, 0)), "plate");
}

// An inactive object serves as the template. The original stays unpickable at x = 0, and the copy,
// with the same name, is hit at x = 4 once it is active.
TEST_F(PhysicsTest, CollidersOfATemplateCopyAreHitOnceTheCopyExists) {
    GameObject* original = Box("Customer", {0, 0, 0})->gameObject();
    original->SetActive(false);
    EXPECT_EQ(HitName(Pick(0, 0)), "(miss)");
    GameObject* copy = Instantiate(original, {4, 0, 0});
    copy->SetActive(true);
    EXPECT_EQ(HitName(Pick(4, 0)), "Customer");
}

}  // namespace
