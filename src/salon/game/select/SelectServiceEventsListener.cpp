/*
 * A long press and a tap take separate paths. The press is tied together by selectedZone_: the
 * start sets it, progress and success do nothing without it, and the lift clears it. A tap leaves
 * selectedZone_ alone and keeps its own throttle state. Both paths find their zone by climbing
 * from the touched object to a zone view and looking its id up in the zones system.
 */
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

SelectServiceEventsListener::SelectServiceEventsListener(Ports ports) : ports_(std::move(ports)) {}

std::shared_ptr<rules::VeskoZoneController> SelectServiceEventsListener::ZoneOf(
    const platform::GameObject& object) const {
    const auto view = object.GetComponentInParent<modules::zones::Secondary::IZoneView>(true);
    if (!view || !ports_.zonesSystem) return nullptr;
    // A zone of another controller type casts to null, so callers handle it like an object with no
    // zone view.
    return std::dynamic_pointer_cast<rules::VeskoZoneController>(ports_.zonesSystem->Find(view->Id()));
}

void SelectServiceEventsListener::OnSceneObjectSelected(
    const platform::Ref<platform::GameObject>& sceneObject) {
    const auto object = sceneObject.Get();
    if (!object) return;
    const float now = ports_.now ? ports_.now() : 0.0f;
    // touched_ lets the first tap through early on: at 0.05 s, with lastTouch_ still 0, the gap
    // alone would drop it.
    if (touched_ && now - lastTouch_ < TIME_BETWEEN_TOUCHS) return;
    touched_ = true;
    // Set before the target is known, so a tap that hits no zone starts the interval too. Dropped
    // taps don't extend it: after one accepted at 1.00, 1.06 is dropped and 1.12 accepted.
    lastTouch_ = now;
    // Tested before the zone, so a tap on a bubble is not also sent as a zone click.
    if (object->GetComponentInParent<rules::Secondary::IZoneFlashOfferView>(true)) {
        if (ports_.veskoZonesProxy) ports_.veskoZonesProxy->OnFlashOfferTapSuccess();
        return;
    }
    const auto zone = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(ZoneOf(*object));
    if (zone && zone->IsSelectable() && ports_.zonesProxy) ports_.zonesProxy->OnZoneClicked(*zone);
}

void SelectServiceEventsListener::OnSceneObjectLongTapStart(
    const platform::Ref<platform::GameObject>& sceneObject, platform::Vector2 screenPosition) {
    const auto object = sceneObject.Get();
    const auto zone = object ? ZoneOf(*object) : nullptr;
    if (!zone || !zone->IsSelectable()) return;
    selectedZone_ = zone;
    if (auto* view = ports_.selectView.Get()) {
        view->SetPosition(screenPosition);
        view->StartShow();
    }
}

void SelectServiceEventsListener::OnSceneLongTapProcess(float process) {
    if (auto* view = ports_.selectView.Get(); view && selectedZone_) view->ShowProgress(process);
}

void SelectServiceEventsListener::OnSceneObjectLongTapSuccess(const platform::Ref<platform::GameObject>&) {
    if (!selectedZone_) return;
    if (auto* view = ports_.selectView.Get()) view->Finish();
    // The selection outlives the success; the lift clears it.
    if (ports_.veskoZonesProxy) ports_.veskoZonesProxy->OnZoneLongTapSuccess(*selectedZone_);
}

void SelectServiceEventsListener::OnSceneObjectLongTapLifted(const platform::Ref<platform::GameObject>&) {
    if (auto* view = ports_.selectView.Get()) view->Finish();
    selectedZone_ = nullptr;
}

}  // namespace salon::game::select
