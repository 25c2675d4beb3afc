#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace core::pools {

// One object of an ObjectPool and whether it is handed out.
class PoolElement {
  public:
    PoolElement() = default;
    PoolElement(platform::Ref<platform::GameObject> sceneObject, bool isUsed)
        : SceneObject(std::move(sceneObject)), IsUsed(isUsed) {}

    // Destroys the object (at the end of the frame) and clears IsUsed.
    void Dispose();
    // The object still exists.
    bool IsAlive() const { return static_cast<bool>(SceneObject); }

    platform::Ref<platform::GameObject> SceneObject;
    bool IsUsed = false;

    template <class V>
    void Describe(V& v) {
        v("SceneObject", SceneObject);
    }
};

}  // namespace core::pools
