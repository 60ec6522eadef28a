// An object cannot be put under one of its own descendants: the parents would
// form a loop and every walk up the tree would never end.
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

TEST(ParentTest, ANewParentFromTheObjectsOwnSubtreeIsRefused) {
    struct Case {
        const char* name;
        const char* newParent;
        const char* path;  // of the refused parent, as the message names it
    };
    const Case cases[] = {
        {"child", "Child", "Root/Child"},
        {"grandchild", "Grandchild", "Root/Child/Grandchild"},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* root = GameObject::Create("Root");
        GameObject* child = GameObject::Create("Child");
        GameObject* grandchild = GameObject::Create("Grandchild");
        child->transform().SetParent(&root->transform());
        grandchild->transform().SetParent(&child->transform());
        GameObject* target = std::string(c.newParent) == "Child" ? child : grandchild;

        testing::internal::CaptureStderr();
        root->transform().SetParent(&target->transform());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(root->transform().parent(), nullptr) << c.name;
        EXPECT_EQ(child->transform().parent(), &root->transform()) << c.name;
        EXPECT_EQ(root->transform().childCount(), 1) << c.name;
        EXPECT_NE(
            said.find(std::string("SetParent: Root stays where it is: ") + c.path + " is one of its own descendants"),
            std::string::npos)
            << c.name << ": " << said;
    }
}

TEST(ParentTest, AnObjectMayMoveUnderAnyoneOutsideItsSubtree) {
    World world;
    GameObject* root = GameObject::Create("Root");
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    left->transform().SetParent(&root->transform());
    right->transform().SetParent(&root->transform());

    testing::internal::CaptureStderr();
    left->transform().SetParent(&right->transform());  // a sibling
    right->transform().SetParent(nullptr);             // to the top, taking Left along
    root->transform().SetParent(&left->transform());   // under its former child's subtree, now apart
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(left->transform().parent(), &right->transform());
    EXPECT_EQ(root->transform().parent(), &left->transform());
    EXPECT_EQ(right->transform().parent(), nullptr);
}

}  // namespace
