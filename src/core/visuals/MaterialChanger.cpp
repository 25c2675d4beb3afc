/*
 * Swaps the materials of a fixed set of renderers and can restore them. renderers_ and
 * originalMaterials_ run in parallel, the same index meaning the same renderer, so neither may be
 * reordered or resized alone.
 */
#include "core/visuals/MaterialChanger.h"

#include <utility>

namespace core {

// renderers_ is declared first and so initialised first; the size is read from the member because
// the parameter has been moved from.
MaterialChanger::MaterialChanger(Renderers renderers)
    : renderers_(std::move(renderers)), originalMaterials_(renderers_.size()) {
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        // A renderer already gone leaves a null entry, which keeps the indexes aligned.
        if (const auto renderer = renderers_[i].Get()) SaveOriginalMaterial(i, renderer->sharedMaterial());
    }
}

void MaterialChanger::ChangeMaterial(const std::shared_ptr<platform::rendering::Material>& material,
                                     const Words& materialsExcludedWords) {
    for (const auto& ref : renderers_) {
        const auto renderer = ref.Get();
        // Tests the material shown now, not the recorded one, so a swapped-in material whose name
        // holds an excluded word blocks later changes until ResetMaterial.
        if (!renderer || ShouldBeExcluded(renderer->sharedMaterial().get(), materialsExcludedWords)) continue;
        SetMaterial(ref, material);
    }
}

void MaterialChanger::ResetMaterial() {
    for (std::size_t i = 0; i < renderers_.size(); ++i) SetMaterial(renderers_[i], GetOriginalMaterial(i));
}

bool MaterialChanger::ShouldBeExcluded(const platform::rendering::Material* material,
                                       const Words& materialsExcludedWords) {
    if (material == nullptr || materialsExcludedWords.empty()) return false;
    for (const auto& word : materialsExcludedWords) {
        // An empty word is found in any name and so excludes every renderer that has a material.
        if (material->name().find(word) != std::string::npos) return true;
    }
    return false;
}

void MaterialChanger::SaveOriginalMaterial(std::size_t index,
                                           std::shared_ptr<platform::rendering::Material> material) {
    if (index < originalMaterials_.size()) originalMaterials_[index] = std::move(material);
}

std::shared_ptr<platform::rendering::Material> MaterialChanger::GetOriginalMaterial(std::size_t index) const {
    return index < originalMaterials_.size() ? originalMaterials_[index] : nullptr;
}

void MaterialChanger::SetMaterial(const platform::Ref<platform::rendering::Renderer>& renderer,
                                  std::shared_ptr<platform::rendering::Material> material) {
    if (const auto target = renderer.Get()) target->SetSharedMaterial(std::move(material));
}

}  // namespace core
