#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/rendering/IPostRenderEffect.h"
#include "platform/rendering/Material.h"

namespace core {

// On a camera: every frame the camera renders is copied to the output through EffectMaterial.
class CameraImageEffect : public platform::Cloneable<CameraImageEffect>,
                          public platform::rendering::IPostRenderEffect {
  public:
    std::shared_ptr<platform::rendering::Material> EffectMaterial;

    void OnRenderImage(const platform::rendering::RenderTexture& source,
                       platform::rendering::RenderTexture& destination) override;
    static constexpr std::string_view kTypeName = "CameraImageEffect";
};

}  // namespace core
