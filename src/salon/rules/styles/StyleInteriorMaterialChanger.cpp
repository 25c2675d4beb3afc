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

StyleInteriorMaterialChanger::StyleInteriorMaterialChanger(const StyleInteriorMaterialChanger& other)
    : Cloneable(other), ITriggerListener(other) {}

void StyleInteriorMaterialChanger::Inject(platform::DiContainer& container) {
    _physics = container.TryResolve<platform::physics::PhysicsWorld>();
}

void StyleInteriorMaterialChanger::Initialize() {
    _areasInside.clear();
    _materialChangers.clear();
}

void StyleInteriorMaterialChanger::Dispose() {
    _areasInside.clear();
    _materialChangers.clear();
}

void StyleInteriorMaterialChanger::AddStyleMaterialChanger(
    const platform::Ref<StyleColorMaterialChanger>& changer) {
    if (changer && !Holds(_materialChangers, changer)) _materialChangers.push_back(changer);
}

void StyleInteriorMaterialChanger::RemoveStyleMaterialChanger(
    const platform::Ref<StyleColorMaterialChanger>& changer) {
    const auto it = std::find(_materialChangers.begin(), _materialChangers.end(), changer);
    if (it != _materialChangers.end()) _materialChangers.erase(it);
}

void StyleInteriorMaterialChanger::Refresh() { Paint(!_areasInside.empty()); }

void StyleInteriorMaterialChanger::Paint(bool isInterior) {
    for (const auto& ref : _materialChangers) {
        if (const auto changer = ref.Get()) changer->ChangeMaterial(isInterior);
    }
}

void StyleInteriorMaterialChanger::ForceOverlap() {
    _areasInside.clear();
    const auto owner = gameObject();
    if (!owner) return;
    const auto physics = _physics.lock();
    if (!physics) {
        platform::Log::Warning("#Styles# No physics world to test the overlap of '" + owner->name() + "'");
        return;
    }
    for (const auto& ref : physics->OverlapSphere(owner->transform().position(), kOverlapRadius)) {
        if (const auto collider = ref.Get()) OnTriggerEnter(*collider);
    }
}

void StyleInteriorMaterialChanger::OnTriggerEnter(platform::physics::Collider& other) {
    const platform::Ref<core::util::InteriorArea> area = other.GetComponent<core::util::InteriorArea>();
    if (!area || Holds(_areasInside, area)) return;
    _areasInside.push_back(area);
    Paint(true);
}

void StyleInteriorMaterialChanger::OnTriggerExit(platform::physics::Collider& other) {
    const platform::Ref<core::util::InteriorArea> area = other.GetComponent<core::util::InteriorArea>();
    if (!area) return;
    const auto it = std::find(_areasInside.begin(), _areasInside.end(), area);
    if (it == _areasInside.end()) return;
    _areasInside.erase(it);
    if (_areasInside.empty()) Paint(false);
}

}  // namespace salon::rules
