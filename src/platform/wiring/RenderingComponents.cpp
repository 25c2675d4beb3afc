/*
 * Adds the mesh, skinned mesh and sprite renderers to the given registry, each by its own call, so
 * a type left out here is not registered by this function.
 */
#include "platform/wiring/RenderingComponents.h"

#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::wiring {

void RegisterRenderingComponents(ComponentRegistry& registry) {
    registry.Register<rendering::MeshRenderer>();
    registry.Register<rendering::SkinnedMeshRenderer>();
    registry.Register<rendering::SpriteRenderer>();
}

}  // namespace platform::wiring
