#pragma once

namespace platform::rendering {

class Material;
class RenderTexture;

// Drawing operations outside of the renderers.
class Graphics {
  public:
    // Copies source to destination with a full-screen pass of the material; without a material a plain copy.
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material);
};

}  // namespace platform::rendering
