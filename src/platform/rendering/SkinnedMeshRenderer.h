#pragma once

#include <string>
#include <string_view>

#include "platform/rendering/Renderer.h"

namespace platform::rendering {

// The renderer of an animated (skinned) mesh.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    using Cloneable<SkinnedMeshRenderer, Renderer>::Cloneable;
    static constexpr std::string_view kTypeName = "SkinnedMeshRenderer";
};

}  // namespace platform::rendering
