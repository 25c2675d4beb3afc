/*
 * Trigger enter and exit calls keep a list of the interior areas a person stands in, and whether
 * that list is empty decides which look the registered colour changers get. ForceOverlap rebuilds
 * the list with a physics query and sends its hits through the same OnTriggerEnter path; Inject
 * has to run first for that query to have a world. Adding a changer does not paint it, so Refresh
 * is what brings a newcomer in line with the current areas.
 */
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace salon::rules {

namespace {

constexpr float kOverlapRadius = 1.0f;

template <class T>
bool Holds(const std::vector<platform::Ref<T>>& list, const platform::Ref<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The physics pointer is left empty too, so a copy needs its own Inject before ForceOverlap can
// query anything.
StyleInteriorMaterialChanger::StyleInteriorMaterialChanger(const StyleInteriorMaterialChanger& other)
    : Cloneable(other), ITriggerListener(other) {}

void StyleInteriorMaterialChanger::Inject(platform::DiContainer& container) {
    physics_ = container.TryResolve<platform::physics::PhysicsWorld>();
}

void StyleInteriorMaterialChanger::Initialize() {
    areasInside_.clear();
    materialChangers_.clear();
}

void StyleInteriorMaterialChanger::Dispose() {
    areasInside_.clear();
    materialChangers_.clear();
}

void StyleInteriorMaterialChanger::AddStyleMaterialChanger(
    const platform::Ref<StyleColorMaterialChanger>& changer) {
    if (changer && !Holds(materialChangers_, changer)) materialChangers_.push_back(changer);
}

void StyleInteriorMaterialChanger::RemoveStyleMaterialChanger(
    const platform::Ref<StyleColorMaterialChanger>& changer) {
    const auto it = std::find(materialChangers_.begin(), materialChangers_.end(), changer);
    if (it != materialChangers_.end()) materialChangers_.erase(it);
}

void StyleInteriorMaterialChanger::Refresh() { Paint(!areasInside_.empty()); }

void StyleInteriorMaterialChanger::Paint(bool isInterior) {
    for (const auto& ref : materialChangers_) {
        if (const auto changer = ref.Get()) changer->ChangeMaterial(isInterior);
    }
}

void StyleInteriorMaterialChanger::ForceOverlap() {
    // Cleared first because OnTriggerEnter ignores areas already listed: with old entries left, an
    // area that still overlaps would not repaint.
    areasInside_.clear();
    const auto owner = gameObject();
    if (!owner) return;
    const auto physics = physics_.lock();
    if (!physics) {
        platform::Log::Warning("#Styles# No physics world to test the overlap of '" + owner->name() + "'");
        return;
    }
    for (const auto& ref : physics->OverlapSphere(owner->transform().position(), kOverlapRadius)) {
        if (const auto collider = ref.Get()) OnTriggerEnter(*collider);
    }
}

void StyleInteriorMaterialChanger::OnTriggerEnter(platform::physics::Collider& other) {
    const platform::Ref<core::InteriorArea> area = other.GetComponent<core::InteriorArea>();
    if (!area || Holds(areasInside_, area)) return;
    areasInside_.push_back(area);
    Paint(true);
}

void StyleInteriorMaterialChanger::OnTriggerExit(platform::physics::Collider& other) {
    const platform::Ref<core::InteriorArea> area = other.GetComponent<core::InteriorArea>();
    if (!area) return;
    const auto it = std::find(areasInside_.begin(), areasInside_.end(), area);
    if (it == areasInside_.end()) return;
    areasInside_.erase(it);
    // With areas A and B entered, leaving A keeps B listed and paints nothing; leaving B empties
    // the list and paints outside.
    if (areasInside_.empty()) Paint(false);
}

}  // namespace salon::rules
