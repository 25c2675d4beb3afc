/*
 * Passes the camera's image to the graphics blit with EffectMaterial as a raw pointer, null when
 * none is assigned.
 */
#include "core/visuals/CameraImageEffect.h"

#include "platform/rendering/Graphics.h"

namespace core {

void CameraImageEffect::OnRenderImage(const platform::rendering::RenderTexture& source,
                                      platform::rendering::RenderTexture& destination) {
    platform::rendering::Graphics::Blit(source, destination, EffectMaterial.get());
}

}  // namespace core
