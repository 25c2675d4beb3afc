#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::rendering {

// Renderers for scene files: "MeshRenderer" and "SkinnedMeshRenderer" (each naming its "material") and
// "SpriteRenderer".
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace platform::rendering
