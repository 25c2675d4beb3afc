#include "platform/wiring/RenderingComponents.h"

#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::rendering {

void RegisterRenderingComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>();
    registry.Register<SkinnedMeshRenderer>();
    registry.Register<SpriteRenderer>();
}

}  // namespace platform::rendering
