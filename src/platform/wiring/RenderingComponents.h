#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::wiring {

// Renderers for scene files: "MeshRenderer" and "SkinnedMeshRenderer" (each naming its "material") and
// "SpriteRenderer".
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace platform::wiring
