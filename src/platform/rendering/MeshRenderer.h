#pragma once

#include <string>
#include <string_view>

#include "platform/rendering/Renderer.h"

namespace platform::rendering {

// The renderer of a static mesh.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    using Cloneable<MeshRenderer, Renderer>::Cloneable;
    static constexpr std::string_view kTypeName = "MeshRenderer";
};

}  // namespace platform::rendering
