#pragma once

#include "platform/di/ContainerHandle.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace core::pools {

// Has the container inject every component of an object and its descendants, inactive ones included;
// nothing once the container is gone.
inline void InjectGameObject(const platform::ContainerHandle& handle, const platform::GameObject& object) {
    const auto container = handle.Get();
    if (!container) return;
    for (const auto& component : object.GetComponentsInChildren<platform::Component>(true)) {
        container->Inject(component);
    }
}

// An Instantiate callback that injects each new component before it wakes; it injects nothing once the
// container is gone, and is empty without one.
inline platform::ComponentCallback InjectCallback(const platform::ContainerHandle& handle) {
    if (!handle) return {};
    return [handle](platform::Component& component) {
        if (const auto container = handle.Get()) container->Inject(component.shared_from_this());
    };
}

}  // namespace core::pools
