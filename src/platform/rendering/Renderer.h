#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/rendering/Material.h"

namespace platform::rendering {

// Draws its object with a shared material (one material object shared by every renderer given it).
class Renderer : public Cloneable<Renderer> {
  public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material) : sharedMaterial_(std::move(material)) {}

    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }

    static constexpr std::string_view kTypeName = "Renderer";

  private:
    std::shared_ptr<Material> sharedMaterial_;
};

}  // namespace platform::rendering
