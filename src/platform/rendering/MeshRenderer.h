#pragma once

#include <string>

#include "platform/rendering/Renderer.h"

namespace platform::rendering {

// The renderer of a static mesh.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    using Cloneable<MeshRenderer, Renderer>::Cloneable;
    [[nodiscard]] std::string TypeName() const override { return "MeshRenderer"; }
};

}  // namespace platform::rendering
