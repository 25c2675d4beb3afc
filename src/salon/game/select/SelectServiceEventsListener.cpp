#include "salon/game/select/SelectServiceEventsListener.h"

#include <utility>

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZoneView.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/select/Secondary/ISelectView.h"
#include "salon/rules/zones/Secondary/IVeskoZonesEventsListenerProxy.h"
#include "salon/rules/zones/Secondary/IZoneFlashOfferView.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::select {

SelectServiceEventsListener::SelectServiceEventsListener(Ports ports) : _ports(std::move(ports)) {}

std::shared_ptr<rules::VeskoZoneController> SelectServiceEventsListener::ZoneOf(
    const platform::GameObject& object) const {
    const auto view = object.GetComponentInParent<modules::zones::Secondary::IZoneView>(true);
    if (!view || !_ports.zonesSystem) return nullptr;
    return std::dynamic_pointer_cast<rules::VeskoZoneController>(_ports.zonesSystem->Find(view->Id()));
}

void SelectServiceEventsListener::OnSceneObjectSelected(
    const platform::Ref<platform::GameObject>& sceneObject) {
    const auto object = sceneObject.Get();
    if (!object) return;
    const float now = _ports.now ? _ports.now() : 0.0f;
    if (_touched && now - _lastTouch < TIME_BETWEEN_TOUCHS) return;
    _touched = true;
    _lastTouch = now;
    if (object->GetComponentInParent<rules::Secondary::IZoneFlashOfferView>(true)) {
        if (_ports.veskoZonesProxy) _ports.veskoZonesProxy->OnFlashOfferTapSuccess();
        return;
    }
    const auto zone = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(ZoneOf(*object));
    if (zone && zone->IsSelectable() && _ports.zonesProxy) _ports.zonesProxy->OnZoneClicked(*zone);
}

void SelectServiceEventsListener::OnSceneObjectLongTapStart(
    const platform::Ref<platform::GameObject>& sceneObject, platform::Vector2 screenPosition) {
    const auto object = sceneObject.Get();
    const auto zone = object ? ZoneOf(*object) : nullptr;
    if (!zone || !zone->IsSelectable()) return;
    _selectedZone = zone;
    if (auto* view = _ports.selectView.Get()) {
        view->SetPosition(screenPosition);
        view->StartShow();
    }
}

void SelectServiceEventsListener::OnSceneLongTapProcess(float process) {
    if (auto* view = _ports.selectView.Get(); view && _selectedZone) view->ShowProgress(process);
}

void SelectServiceEventsListener::OnSceneObjectLongTapSuccess(const platform::Ref<platform::GameObject>&) {
    if (!_selectedZone) return;
    if (auto* view = _ports.selectView.Get()) view->Finish();
    if (_ports.veskoZonesProxy) _ports.veskoZonesProxy->OnZoneLongTapSuccess(*_selectedZone);
}

void SelectServiceEventsListener::OnSceneObjectLongTapLifted(const platform::Ref<platform::GameObject>&) {
    if (auto* view = _ports.selectView.Get()) view->Finish();
    _selectedZone = nullptr;
}

}  // namespace salon::game::select
