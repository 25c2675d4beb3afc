/*
 * Paints an object's mesh renderer with the material that the visuals service gives for its colour
 * and for inside or outside. Inject has to come before ChangeMaterial, or there is no service to
 * ask.
 */
#include "salon/rules/styles/StyleColorMaterialChanger.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace salon::rules {

// renderer_ is left out on purpose of the copy: a copied reference would make the clone paint the
// original's renderer.
StyleColorMaterialChanger::StyleColorMaterialChanger(const StyleColorMaterialChanger& other)
    : Cloneable(other), StyleColor(other.StyleColor), blueprintsService_(other.blueprintsService_) {}

void StyleColorMaterialChanger::Inject(platform::DiContainer& container) {
    blueprintsService_ = container.TryResolve<Secondary::IStylesVisualBlueprintsService>();
}

void StyleColorMaterialChanger::ChangeMaterial(bool isInterior) {
    // Looked up on first use and then kept; an empty reference is looked up again on the next
    // call.
    if (!renderer_) renderer_ = GetComponent<platform::rendering::MeshRenderer>();
    const auto renderer = renderer_.Get();
    if (!renderer) {
        const auto owner = gameObject();
        platform::Log::Warning("#Styles# No mesh renderer to paint on '" + (owner ? owner->name() : "") +
                               "'");
        return;
    }
    // Without a service null is passed on; the call is not skipped.
    renderer->SetSharedMaterial(
        blueprintsService_ ? blueprintsService_->GetStyleColorMaterial(StyleColor, isInterior) : nullptr);
}

}  // namespace salon::rules
