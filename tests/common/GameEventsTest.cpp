// The session's event list: listeners hear an event in the order they were
// added, and one whose owner is gone is never called again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "platform/core/World.h"

namespace {
struct Listener : Behaviour {};

class GameEventsTest : public ::testing::Test {
protected:
    Listener* Owner(const std::string& name) { return GameObject::Create(name)->AddComponent<Listener>(); }
    // Adds a listener that notes `name` and the event's id.
    void Note(Listener* owner, const std::string& name) {
        events.Listen(owner, [this, name](const GameEvent& e) { heard.push_back(name + std::to_string(e.id)); });
    }

    World world;
    GameEvents events;
    std::vector<std::string> heard;
};

TEST_F(GameEventsTest, ListenersHearEachEventInTheOrderTheyWereAdded) {
    Note(Owner("Tutorial"), "tutorial:");
    Note(Owner("Sounds"), "sounds:");
    events.Announce(GameEventKind::Burnt, 2);
    events.Announce(GameEventKind::OrderRefused, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"tutorial:2", "sounds:2", "tutorial:7", "sounds:7"}));
}

TEST_F(GameEventsTest, AListenerWhoseOwnerIsDestroyedIsNeverCalled) {
    Listener* doomed = Owner("Doomed");
    Note(doomed, "doomed:");
    Note(Owner("Stays"), "stays:");
    events.Announce(GameEventKind::PlateThrownAway, 1);
    world.DestroyNow(doomed->gameObject());
    events.Announce(GameEventKind::PlateThrownAway, 2);
    // A new owner in the place of the old one is not the old one.
    Note(Owner("Doomed"), "new:");
    events.Announce(GameEventKind::PlateThrownAway, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"doomed:1", "stays:1", "stays:2", "stays:3", "new:3"}));
}

TEST_F(GameEventsTest, AListenerAddedWhileAnEventGoesRoundHearsTheNextOne) {
    Listener* owner = Owner("Late");
    events.Listen(owner, [&](const GameEvent& e) {
        heard.push_back("first" + std::to_string(e.id));
        if (e.id == 1) Note(owner, "added:");
    });
    events.Announce(GameEventKind::CandyHandedOver, 1);
    events.Announce(GameEventKind::CandyHandedOver, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "added:2"}));
}

TEST_F(GameEventsTest, AnOwnerDestroyedByAnEarlierListenerMissesTheSameEvent) {
    Listener* doomed = Owner("Doomed");
    events.Listen(Owner("Killer"), [&](const GameEvent&) { world.DestroyNow(doomed->gameObject()); });
    Note(doomed, "doomed:");
    events.Announce(GameEventKind::OrderServed, 1);
    EXPECT_TRUE(heard.empty());
}
}  // namespace
