#pragma once

#include <memory>
#include <type_traits>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform {

// An asset seen as a T: the asset itself when it is one; for a component type, that component of an
// object template. None otherwise.
template <class T>
std::shared_ptr<T> AssetCast(const std::shared_ptr<Object>& asset) {
    if (!asset) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        const auto object = std::dynamic_pointer_cast<GameObject>(asset);
        if (!object) return nullptr;
        // Shares the asset, the template object that owns the component.
        T* component = object->GetComponent<T>().Get();
        return component ? std::shared_ptr<T>(asset, component) : nullptr;
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

template <class T>
bool AssetIs(const std::shared_ptr<Object>& asset) {
    return AssetCast<T>(asset) != nullptr;
}

// A type test on assets whose type is not known at compile time where it is applied.
using AssetTypeTest = bool (*)(const std::shared_ptr<Object>& asset);

}  // namespace platform
