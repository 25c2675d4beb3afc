#pragma once

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace core::assets {

// Object-template helpers of the blueprint and sub-machine loaders.
class SceneObjectUtils {
  public:
    // A copy of the template under `container` at local position zero and identity rotation; none (with an
    // error line) when the container is not a live scene object.
    static platform::Ref<platform::GameObject> Instantiate(
        const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container);
    // The same, with every component of the copy injected by `injector` before it wakes (plain without one).
    static platform::Ref<platform::GameObject> InstantiateWithInjection(
        const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container,
        const platform::ContainerHandle& injector);
    static void Destroy(const platform::Ref<platform::GameObject>& instance);
    static bool EditorModeActive() { return false; }
};

}  // namespace core::assets
