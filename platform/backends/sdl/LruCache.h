#pragma once
// Textures made from strings (glyphs, text, shapes by size) are cached by a key.
// Memory stays bounded: once the cache holds more than its budget, the entries
// used longest ago are dropped, but never one used in the current frame, so a
// frame that needs more than the budget still draws everything.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

template <class Value>
class LruCache {
public:
    explicit LruCache(size_t budgetBytes) : budget_(budgetBytes) {}

    // The value for `key`, marked as used now; null when absent.
    Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->lastFrame = frame_;
        return &it->second->value;
    }

    // Stores `value` (replacing any under the same key), charged as `bytes`.
    Value& Insert(const std::string& key, Value value, size_t bytes) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), bytes, frame_});
        index_[key] = entries_.begin();
        bytes_ += bytes;
        return entries_.front().value;
    }

    // A new budget (the screen changed size); it applies from the end of this frame.
    void SetBudget(size_t budgetBytes) { budget_ = budgetBytes; }
    size_t Budget() const { return budget_; }

    // Ends the frame: trims to the budget, oldest first.
    void EndFrame() {
        while (bytes_ > budget_ && !entries_.empty() && entries_.back().lastFrame != frame_) {
            bytes_ -= entries_.back().bytes;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        ++frame_;
    }

    void Clear() {
        index_.clear();
        entries_.clear();
        bytes_ = 0;
    }
    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::string key;
        Value value;
        size_t bytes;
        long lastFrame;
    };
    void Erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        entries_.erase(it->second);
        index_.erase(it);
    }

    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
    size_t budget_;
    size_t bytes_ = 0;
    long frame_ = 0;
};
