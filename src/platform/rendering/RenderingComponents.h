#pragma once

namespace platform {
class ComponentRegistry;
}

namespace platform::rendering {

// Renderers for scene files; a mesh renderer's material is set at run time.
void RegisterRenderingComponents(ComponentRegistry& registry);

}  // namespace platform::rendering
