// GetComponent<T> finds the first component that is a T: of the class itself, of
// a class made from it, or of one that also carries T as an interface. Each class
// remembers its answer for each T, so the order of questions must never matter.
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

struct Plain : Component {};
struct Base : Component {};
struct Derived : Base {};
struct Labelled {
    virtual ~Labelled() = default;
    int label = 7;
};
// Component first, the interface second: the interface's pointer is not the component's.
struct LabelledThing : Component, Labelled {};

TEST(GetComponentTest, FindsTheFirstComponentThatIsATWhateverWasAskedBefore) {
    World world;
    GameObject* a = GameObject::Create("A");
    Plain* plain = a->AddComponent<Plain>();
    Derived* derived = a->AddComponent<Derived>();
    GameObject* b = GameObject::Create("B");
    Base* onlyBase = b->AddComponent<Base>();
    GameObject* c = GameObject::Create("C");
    Base* firstBase = c->AddComponent<Base>();
    c->AddComponent<Derived>();

    // Derived is learnt to be a Derived and a Base; Base must still be no Derived.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first questions" : "answers kept");
        EXPECT_EQ(a->GetComponent<Derived>(), derived);
        EXPECT_EQ(a->GetComponent<Base>(), derived);
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(a->GetComponent<Component>(), plain);
        EXPECT_EQ(b->GetComponent<Derived>(), nullptr);
        EXPECT_EQ(b->GetComponent<Base>(), onlyBase);
        EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(c->GetComponent<Base>(), firstBase) << "the first in the object's order, not the closest class";
        EXPECT_EQ(c->GetComponent<LabelledThing>(), nullptr);
    }
}

TEST(GetComponentTest, AnInterfaceBesideComponentComesBackAsThatInterface) {
    World world;
    GameObject* o = GameObject::Create("O");
    o->AddComponent<Plain>();
    LabelledThing* thing = o->AddComponent<LabelledThing>();
    Labelled* found = o->GetComponent<Labelled>();
    ASSERT_EQ(found, static_cast<Labelled*>(thing));
    EXPECT_EQ(found->label, 7);
    EXPECT_EQ(GameObject::Create("Bare")->GetComponent<Labelled>(), nullptr);
    EXPECT_EQ(thing->GetComponent<Plain>(), o->GetComponent<Plain>()) << "a component asks its object";
}

}  // namespace
