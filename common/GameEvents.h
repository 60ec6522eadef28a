#pragma once
// The session's list of listeners to what happens in the game. A listener
// belongs to a component: it is called only while that component exists, and
// forgotten once it is gone, so no listener outlives the object it calls into.
// Listeners are called in the order they were added, at once, inside Announce:
// whatever a listener does happens at the moment the game changed.
#include <functional>
#include <vector>

#include "common/GameEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameEvents {
public:
    using Listener = std::function<void(const GameEvent&)>;

    // `listener` hears every event from now on, for as long as `owner` lives.
    void Listen(Component* owner, Listener listener);
    void Announce(const GameEvent& event);
    void Announce(GameEventKind kind, int id = 0) { Announce(GameEvent{kind, id, {}}); }

private:
    struct Entry {
        Ref<Component> owner;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int announcing_ = 0;  // depth of Announce calls under way
};
