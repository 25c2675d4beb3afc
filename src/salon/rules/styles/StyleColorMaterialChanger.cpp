#include "salon/rules/styles/StyleColorMaterialChanger.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace salon::rules {

StyleColorMaterialChanger::StyleColorMaterialChanger(const StyleColorMaterialChanger& other)
    : Cloneable(other), StyleColor(other.StyleColor), _blueprintsService(other._blueprintsService) {}

void StyleColorMaterialChanger::Inject(platform::DiContainer& container) {
    _blueprintsService = container.TryResolve<Secondary::IStylesVisualBlueprintsService>();
}

void StyleColorMaterialChanger::ChangeMaterial(bool isInterior) {
    if (!_renderer) _renderer = GetComponent<platform::rendering::MeshRenderer>();
    const auto renderer = _renderer.Get();
    if (!renderer) {
        const auto owner = gameObject();
        platform::Log::Warning("#Styles# No mesh renderer to paint on '" + (owner ? owner->name() : "") +
                               "'");
        return;
    }
    renderer->SetSharedMaterial(
        _blueprintsService ? _blueprintsService->GetStyleColorMaterial(StyleColor, isInterior) : nullptr);
}

}  // namespace salon::rules
