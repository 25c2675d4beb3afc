#pragma once

#include <string>

#include "platform/rendering/Renderer.h"

namespace platform::rendering {

// The renderer of an animated (skinned) mesh.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
  public:
    using Cloneable<SkinnedMeshRenderer, Renderer>::Cloneable;
    [[nodiscard]] std::string TypeName() const override { return "SkinnedMeshRenderer"; }
};

}  // namespace platform::rendering
