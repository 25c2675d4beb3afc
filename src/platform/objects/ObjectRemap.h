#pragma once

#include <memory>
#include <unordered_map>

#include "platform/objects/Ref.h"

namespace platform {

class Object;

// While a tree is copied: maps each object and component of the original tree to its copy, so a cloned
// component can point its references into the copy instead of the original (Component::RemapReferences).
class ObjectRemap {
  public:
    void Add(const Object* original, std::shared_ptr<Object> copy) { map_[original] = std::move(copy); }

    // Points `ref` at the copy of its target when the target belongs to the copied tree; leaves it
    // unchanged otherwise (a reference outside the tree keeps its target).
    template <typename T>
    void Remap(Ref<T>& ref) const {
        const auto target = ref.weak().lock();
        if (!target) return;
        const auto it = map_.find(detail::ObjectOf(target.get()));
        if (it == map_.end()) return;
        if (auto copy = std::dynamic_pointer_cast<T>(it->second)) ref = Ref<T>(copy);
    }

    std::shared_ptr<Object> Find(const Object* original) const {
        const auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<const Object*, std::shared_ptr<Object>> map_;
};

}  // namespace platform
