/*
 * Switches a character between inside and outside materials as trigger events come and go. Both
 * events and ForceOverlap feed areasInside_, and whether that list is empty decides the material.
 * MaterialChanger does the swapping and holds the originals, so Initialize must run before any
 * material can change.
 */
#include "core/visuals/InteriorMaterialChanger.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace core {

namespace {

constexpr float kOverlapRadius = 1.0f;

}  // namespace

// Areas, material changer and physics world start at their defaults, so a copy needs its own
// Inject and Initialize.
InteriorMaterialChanger::InteriorMaterialChanger(const InteriorMaterialChanger& other)
    : Cloneable(other),
      ITriggerListener(other),
      outsideMaterial(other.outsideMaterial),
      insideMaterial(other.insideMaterial),
      materialExcludeWords(other.materialExcludeWords) {}

void InteriorMaterialChanger::Inject(platform::DiContainer& container) {
    physics_ = container.TryResolve<platform::physics::PhysicsWorld>();
}

void InteriorMaterialChanger::Initialize() {
    areasInside_.clear();
    MaterialChanger::Renderers renderers;
    for (const platform::Ref<platform::rendering::Renderer>& renderer :
         GetComponentsInChildren<platform::rendering::Renderer>(true)) {
        renderers.push_back(renderer);
    }
    // Records the current materials, so it must precede Refresh. Without a Dispose in between, a
    // second Initialize would record the swapped materials as the originals.
    materialChanger_ = MaterialChanger(std::move(renderers));
    Refresh();
}

void InteriorMaterialChanger::Refresh() {
    if (areasInside_.empty())
        ShowOutsideMaterial();
    else
        ShowInsideMaterial();
}

void InteriorMaterialChanger::ShowInsideMaterial() {
    materialChanger_.ChangeMaterial(insideMaterial, materialExcludeWords);
}

void InteriorMaterialChanger::ShowOutsideMaterial() {
    materialChanger_.ChangeMaterial(outsideMaterial, materialExcludeWords);
}

void InteriorMaterialChanger::OnEnterArea(const platform::Ref<InteriorArea>& area) {
    // ForceOverlap and a trigger event can both report the same area. Listing it once lets a
    // single exit remove it.
    if (std::find(areasInside_.begin(), areasInside_.end(), area) == areasInside_.end())
        areasInside_.push_back(area);
    ShowInsideMaterial();
}

void InteriorMaterialChanger::OnExitArea(const platform::Ref<InteriorArea>& area) {
    const auto it = std::find(areasInside_.begin(), areasInside_.end(), area);
    // Leaving an area that was not listed changes no material.
    if (it == areasInside_.end()) return;
    areasInside_.erase(it);
    // With two overlapping areas, leaving one keeps the inside material until the other is left
    // too.
    if (areasInside_.empty()) ShowOutsideMaterial();
}

void InteriorMaterialChanger::ForceOverlap() {
    areasInside_.clear();
    const auto physics = physics_.lock();
    const auto owner = gameObject();
    if (!owner) return;
    if (!physics) {
        platform::Log::Warning("#Materials# No physics world to test the overlap of '" + owner->name() + "'");
        return;
    }
    for (const auto& ref : physics->OverlapSphere(owner->transform().position(), kOverlapRadius)) {
        // Takes the same path as a real trigger event, so colliders without an InteriorArea are
        // ignored.
        if (const auto collider = ref.Get()) OnTriggerEnter(*collider);
    }
}

void InteriorMaterialChanger::Dispose() {
    materialChanger_.ResetMaterial();
    areasInside_.clear();
}

void InteriorMaterialChanger::OnTriggerEnter(platform::physics::Collider& other) {
    const platform::Ref<InteriorArea> area = other.GetComponent<InteriorArea>();
    if (area) OnEnterArea(area);
}

void InteriorMaterialChanger::OnTriggerExit(platform::physics::Collider& other) {
    const platform::Ref<InteriorArea> area = other.GetComponent<InteriorArea>();
    if (area) OnExitArea(area);
}

}  // namespace core
