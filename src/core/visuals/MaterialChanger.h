#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Renderer.h"

namespace core {

// Remembers the shared materials a set of renderers had when it was built, swaps them for another material
// and puts them back. Renderers that have gone are skipped.
class MaterialChanger {
  public:
    using Renderers = std::vector<platform::Ref<platform::rendering::Renderer>>;
    using Words = std::vector<std::string>;

    MaterialChanger() = default;
    explicit MaterialChanger(Renderers renderers);

    // Every renderer whose current material is not excluded gets `material`.
    void ChangeMaterial(const std::shared_ptr<platform::rendering::Material>& material,
                        const Words& materialsExcludedWords);
    // Every renderer gets its recorded material back.
    void ResetMaterial();
    // Whether the material's name contains one of the words (ordinal, case-sensitive); false without words or
    // without a material.
    [[nodiscard]] static bool ShouldBeExcluded(const platform::rendering::Material* material,
                                               const Words& materialsExcludedWords);

    void SaveOriginalMaterial(std::size_t index, std::shared_ptr<platform::rendering::Material> material);
    [[nodiscard]] std::shared_ptr<platform::rendering::Material> GetOriginalMaterial(std::size_t index) const;
    static void SetMaterial(const platform::Ref<platform::rendering::Renderer>& renderer,
                            std::shared_ptr<platform::rendering::Material> material);

    [[nodiscard]] const Renderers& renderers() const { return renderers_; }

  private:
    Renderers renderers_;
    std::vector<std::shared_ptr<platform::rendering::Material>> originalMaterials_;
};

}  // namespace core
