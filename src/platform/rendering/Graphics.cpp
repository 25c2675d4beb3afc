/*
 * Replaces the destination's pass list with a copy of the source's plus the material's name, if
 * given; its size and name stay.
 */
#include "platform/rendering/Graphics.h"

#include "platform/rendering/Material.h"
#include "platform/rendering/RenderTexture.h"

namespace platform::rendering {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
    auto passes = source.passes();
    if (material != nullptr) passes.push_back(material->name());
    destination.SetPasses(std::move(passes));
}

}  // namespace platform::rendering
