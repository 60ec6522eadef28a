#pragma once
// The awake components of one kind, kept in a flat list so per-frame searches
// (ray casts, the main camera) need not walk the scene. The list lives in the
// current Engine (each kind's List() reads its state slot); each entry remembers
// the World it was made in, so a test's nested World never sees its parent's.
// Order is not kept: removal swaps the last entry in.
#include <algorithm>
#include <vector>

#include "platform/core/World.h"

template <class T>
class LiveList {
public:
    struct Entry {
        T* item;
        const World* world;
    };

    void Add(T* item) { entries_.push_back({item, &World::Current()}); }
    void Remove(T* item) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [item](const Entry& e) { return e.item == item; });
        if (it == entries_.end()) return;
        *it = entries_.back();
        entries_.pop_back();
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// A component's place in a LiveList: joined when the component wakes, left when it
// is destroyed (or its memory goes, whichever comes first).
template <class T>
class LiveListMembership {
public:
    LiveListMembership() = default;
    LiveListMembership(const LiveListMembership&) = delete;
    LiveListMembership& operator=(const LiveListMembership&) = delete;
    ~LiveListMembership() { Leave(); }

    void Join(LiveList<T>& list, T* item) {
        if (list_) return;
        list_ = &list;
        item_ = item;
        list.Add(item);
    }
    void Leave() {
        if (!list_) return;
        list_->Remove(item_);
        list_ = nullptr;
    }

private:
    LiveList<T>* list_ = nullptr;
    T* item_ = nullptr;
};
