#pragma once

#include "platform/objects/FieldKinds.h"
#include "platform/objects/ObjectRemap.h"

namespace platform {

// Walks a component's field description after a tree copy and points every described reference into the
// copy (see ObjectRemap). Values other than references are left as the copy constructor made them.
class ReferenceRemapper {
  public:
    explicit ReferenceRemapper(const ObjectRemap& remap) : remap_(remap) {}

    template <typename T>
    void operator()(const char* key, T& member) {
        (void)key;
        Visit(member);
    }
    // A member read by hand: its reader plays no part here, the members named after it are remapped.
    template <typename F, typename... M>
    void Custom(const char* key, F&& read, M&... members) {
        (void)key;
        (void)read;
        (Visit(members), ...);
    }

    // References the component sets itself at run time: not authored, but remapped all the same.
    template <typename... M>
    void Internal(M&... members) {
        (Visit(members), ...);
    }

  private:
    template <typename T>
    void Visit(T& value) {
        if constexpr (kIsRef<T>) {
            remap_.Remap(value);
        } else if constexpr (kIsVector<T>) {
            for (auto& entry : value) Visit(entry);
        } else if constexpr (kIsOptional<T>) {
            if (value) Visit(*value);
        } else if constexpr (kIsPair<T>) {
            Visit(value.first);
            Visit(value.second);
        } else if constexpr (DescribedWith<T, ReferenceRemapper>) {
            value.Describe(*this);
        }
    }

    const ObjectRemap& remap_;
};

}  // namespace platform
