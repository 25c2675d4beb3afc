#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::rendering {

// Registers the mesh renderers under their type names: "MeshRenderer", "SkinnedMeshRenderer" ("material").
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace platform::rendering
