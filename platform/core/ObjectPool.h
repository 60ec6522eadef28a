#pragma once
// The objects of one World: pooled slots whose generations make stale ids read
// empty, the creation order, the name and tag indices, and copying object trees.
// Templates live in the pool but stay out of the indices and the lists.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

class ObjectPool {
public:
    ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    GameObject* Create(const std::string& name);
    GameObject* Resolve(ObjectId id) const;
    // Gives the object's slot back; its handles read empty from now on. The caller
    // has unlinked it from its parent and children.
    void Free(GameObject* object);

    void Reindex(GameObject* object, const std::string& oldName, const std::string& oldTag);
    // Takes the tree out of the indices and the scene for good.
    void MarkTemplate(GameObject* root);

    GameObject* FindByName(const std::string& name) const;
    GameObject* FindByTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllByTag(const std::string& tag) const;
    std::vector<GameObject*> AllObjects() const;                      // live, non-template, creation order
    std::vector<GameObject*> Roots() const;                           // the same without a parent
    uint64_t CreatedCount() const { return nextCreationOrder_ - 1; }  // objects ever made here
    uint64_t FreedCount() const { return freedCount_; }               // and ever freed
    std::vector<GameObject*> TemplateRoots() const;
    std::vector<std::string> LiveNames() const;  // every object still in a slot

    // A copy of the tree (components made, fields not yet copied); each pair is
    // a copied component and its original, for the caller to fill once all exist.
    using ComponentPairs = std::vector<std::pair<Component*, const Component*>>;
    GameObject* CopyTree(GameObject* original, Transform* parent, RefRemap& remap, ComponentPairs& pairs);

    void Compact();

private:
    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 0;  // 0 while the slot is free
    };
    void Index(GameObject* object);
    void Unindex(GameObject* object);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<GameObject*> ordered_;  // creation order, may hold nulls until Compact
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_, byName_;
    uint64_t nextCreationOrder_ = 1;
    uint64_t freedCount_ = 0;
    bool dirty_ = false;
};
