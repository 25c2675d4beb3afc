#pragma once

#include <algorithm>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace core::pools {

// One object of a component pool (InternalPool, Pool) and whether it is handed out.
template <class T>
struct PooledEntry {
    platform::Ref<T> sceneObject;
    bool isUsed = false;
};

// The first entry holding `object`, or null.
template <class T>
PooledEntry<T>* FindEntry(std::vector<PooledEntry<T>>& entries, const platform::Ref<T>& object) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const PooledEntry<T>& entry) { return entry.sceneObject == object; });
    return it == entries.end() ? nullptr : &*it;
}

// Entries whose object someone else destroyed read as gone and leave the list, so they never block the
// reuse of later free objects.
template <class T>
void DropDestroyed(std::vector<PooledEntry<T>>& entries) {
    std::erase_if(entries, [](const PooledEntry<T>& entry) { return !entry.sceneObject; });
}

// What Spawn and Provide share: the oldest free entry, or a new one when `expand` (which appends one entry
// and answers whether it did) can make it; marked used, its object activated and returned. None when
// nothing can be made.
template <class T, class Expand>
platform::Ref<T> TakeFree(std::vector<PooledEntry<T>>& entries, Expand&& expand) {
    DropDestroyed(entries);
    auto it = std::find_if(entries.begin(), entries.end(),
                           [](const PooledEntry<T>& entry) { return !entry.isUsed; });
    if (it == entries.end()) {
        if (!expand()) return {};
        it = std::prev(entries.end());
    }
    it->isUsed = true;
    const auto object = it->sceneObject.Get();
    if (const auto owner = object ? object->gameObject().Get() : nullptr) owner->SetActive(true);
    return it->sceneObject;
}

}  // namespace core::pools
