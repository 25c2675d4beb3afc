#include "core/pools/PoolElement.h"

#include "platform/engine/Engine.h"

namespace core::pools {

void PoolElement::Dispose() {
    if (const auto object = SceneObject.Get()) {
        if (auto* engine = object->GetEngine()) engine->Destroy(*object);
    }
    IsUsed = false;
}

}  // namespace core::pools
