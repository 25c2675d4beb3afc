#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/rendering/Material.h"

namespace platform::rendering {

// Draws its object with a shared material (one material object shared by every renderer given it), or with
// a material of its own once Material() is asked for.
class Renderer : public Cloneable<Renderer> {
  public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material) : sharedMaterial_(std::move(material)) {}
    // A copy draws with the same shared material; an own material is never shared with the copy.
    Renderer(const Renderer& other) : Cloneable(other), sharedMaterial_(other.sharedMaterial_) {}

    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial_ = std::move(material); }

    // This renderer's own material: made on first use as a copy of the shared one (properties included)
    // and drawn with from then on, so changing it touches no other renderer. Setting another shared
    // material later makes a fresh copy on the next call.
    [[nodiscard]] const std::shared_ptr<Material>& OwnMaterial() {
        if (!ownMaterial_ || ownMaterial_ != sharedMaterial_) {
            ownMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                           : std::make_shared<Material>("Default-Material");
            sharedMaterial_ = ownMaterial_;
        }
        return ownMaterial_;
    }

    static constexpr std::string_view kTypeName = "Renderer";
    // Scene files name the shared material; each renderer read gets a material of that name.
    template <class V>
    void Describe(V& v) {
        v.Custom("material", [this](const auto& in) {
            std::string name;
            if (in(name)) sharedMaterial_ = std::make_shared<Material>(std::move(name));
        });
    }

  private:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace platform::rendering
