/*
 * Destroys an element's object through the world it lives in, and marks the element unused even
 * when no object is left.
 */
#include "core/pools/PoolElement.h"

#include "platform/objects/World.h"

namespace core::pools {

void PoolElement::Dispose() {
    if (const auto object = SceneObject.Get()) {
        if (auto* world = object->GetWorld()) world->Destroy(*object);
    }
    IsUsed = false;
}

}  // namespace core::pools
