/*
 * Runs behaviours' ticks from one vector of raw pointers that it does not own. RunStarts sets
 * started_, which RunUpdates requires, so a behaviour enabled between the two waits for the next
 * RunStarts. Remove only nulls entries, and Compact closes the gaps, so it must not run inside a
 * phase.
 */
#include "platform/core/BehaviourScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TickOrder.h"

namespace {
bool Ticks(const Behaviour* b) {
    const GameObject* o = b->gameObject();
    return b->enabled && o->activeInHierarchy() && !o->IsDestroyed();
}
}  // namespace

void BehaviourScheduler::Remove(Behaviour* b) {
    std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
    dirty_ = true;
}

void BehaviourScheduler::RunStarts() {
    // Indexing and rereading size() matter here: a Start may add behaviours, and the reallocation
    // would invalidate iterators.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && Ticks(b)) {
            b->started_ = true;
            b->Start();
        }
    }
}

void BehaviourScheduler::RunUpdates(bool late) {
    const size_t count = behaviours_.size();
    auto tick = [this, late](size_t i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && Ticks(b)) late ? b->LateUpdate() : b->Update();
    };
    if (!order_.Shuffled()) {
        for (size_t i = 0; i < count; ++i) tick(i);
        return;
    }
    for (size_t i : order_.Order(count)) tick(i);
}

void BehaviourScheduler::Compact() {
    if (!dirty_) return;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    dirty_ = false;
}

double BehaviourScheduler::NextTickDue() const {
    double due = Behaviour::kNever;
    for (const Behaviour* b : behaviours_) {
        if (!b || !Ticks(b)) continue;
        if (!b->started_) return Behaviour::kEveryFrame;
        due = std::min(due, b->NextTickDue());
        // kEveryFrame is 0, the earliest useful answer, so the search can stop.
        if (due <= Behaviour::kEveryFrame) return due;
    }
    return due;
}
