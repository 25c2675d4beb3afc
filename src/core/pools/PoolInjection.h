#pragma once

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"

namespace core::pools {

// Has the container inject every component of an object and its descendants, inactive ones included.
inline void InjectGameObject(platform::DiContainer* container, const platform::GameObject& object) {
    if (container == nullptr) return;
    for (const auto& component : object.GetComponentsInChildren<platform::Component>(true)) {
        container->Inject(component);
    }
}

// An Instantiate callback that injects each new component before it wakes; empty without a container.
inline platform::ComponentCallback InjectCallback(platform::DiContainer* container) {
    if (container == nullptr) return {};
    return [container](platform::Component& component) { container->Inject(component.shared_from_this()); };
}

}  // namespace core::pools
