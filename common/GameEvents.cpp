#include "common/GameEvents.h"

#include <algorithm>

void GameEvents::Listen(Component* owner, Listener listener) {
    entries_.push_back({Ref<Component>(owner), std::move(listener)});
}

void GameEvents::Announce(const GameEvent& event) {
    ++announcing_;
    // A listener added while this event goes round hears the next one; the list
    // may grow under the loop, so each listener is copied out before its call.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].owner) continue;
        const Listener listener = entries_[i].listener;
        listener(event);
    }
    --announcing_;
    if (announcing_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.owner; }),
                   entries_.end());
}
