// Instantiate: a deep copy of an object tree whose references into the tree point
// into the copy, while references out of the tree stay as they were.
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

struct Linker : Behaviour {
    int number = 0;
    Ref<GameObject> inside;   // a child of the same tree
    Ref<GameObject> outside;  // some other scene object
    Ref<Linker> self;
    std::vector<Ref<GameObject>> list;
    int working = 0;  // not a scene field: starts fresh in every copy
    static void Describe(FieldBuilder<Linker>& f) {
        f.Field("number", &Linker::number)
            .Field("inside", &Linker::inside)
            .Field("outside", &Linker::outside)
            .Field("self", &Linker::self)
            .Field("list", &Linker::list);
    }
};

TEST(CopyTest, ReferencesInsideTheOriginalPointIntoTheCopy) {
    World world;
    ComponentRegistry::Register<Linker>("Linker");
    GameObject* other = GameObject::Create("Other");
    GameObject* root = GameObject::Create("Root");
    root->SetTag("customer");
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    child->transform().localPosition = {0, 1, 0};
    auto* l = root->AddComponent<Linker>();
    l->number = 7;
    l->inside = child;
    l->outside = other;
    l->self = l;
    l->list = {child, other};
    l->working = 99;

    GameObject* copy = Instantiate(root, {5, 0, 0.2f});
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(copy->tag(), "customer");
    EXPECT_EQ(copy->transform().position(), (Vector3{5, 0, 0.2f}));
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject* copiedChild = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedChild->transform().position(), (Vector3{5, 1, 0.2f}));

    auto* c = copy->GetComponent<Linker>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->number, 7);
    EXPECT_EQ(c->inside.Get(), copiedChild);
    EXPECT_EQ(c->outside.Get(), other);
    EXPECT_EQ(c->self.Get(), c);
    EXPECT_EQ(c->list[0].Get(), copiedChild);
    EXPECT_EQ(c->list[1].Get(), other);
    EXPECT_EQ(c->working, 0);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("customer"), (std::vector<GameObject*>{root, copy}));
}

}  // namespace
