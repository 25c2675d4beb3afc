/*
 * Cut-scene actions that change one salon zone, or let the player restyle it. The three direct
 * changes share a pattern: FindZone resolves the authored id on entry, the change is applied if
 * the zone has the part concerned, and Finish is called either way. The style menu action does its
 * own lookup, stays open until the menu reports back, and ends through FinishEvent or GiveUp.
 */
#include "salon/game/cutscenes/actions/CutSceneZoneActions.h"

#include "modules/camera/Primary/ICameraService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::cutscenes::actions {

void ZoneAction::Describe(platform::fsm::ParamVisitor& v) { v(platform::fsm::Required("ZoneId"), ZoneId); }

void ZoneAction::Inject(platform::DiContainer& container) {
    zones_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

// Returns null without a log line when there is no zones system, and with a warning when no zone
// matches. Callers therefore need only a null check.
std::shared_ptr<rules::VeskoZoneController> ZoneAction::FindZone() const {
    if (!zones_) return nullptr;
    const std::string id = ZoneId.Value();
    // The type test is part of the search, so a zone of another kind with the same id is passed
    // over and the search goes on. The model is checked before its id is read.
    const auto found = zones_->FindFirst([&id](const modules::zones::ZoneController& zone) {
        return dynamic_cast<const rules::VeskoZoneController*>(&zone) && zone.model() &&
               zone.model()->id == id;
    });
    auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(found);
    if (!zone)
        platform::Log::Warning("#CutScene# " + TypeName() + ": the Zone " + id + " is not a salon zone");
    return zone;
}

void ChangeZoneStyle::Describe(platform::fsm::ParamVisitor& v) {
    // The base call declares ZoneId; an override that left it out would lose that parameter.
    ZoneAction::Describe(v);
    v(platform::fsm::Required("Style"), Style);
}

void ChangeZoneStyle::OnEnter() {
    if (const auto zone = FindZone(); zone && zone->Style()) zone->Style()->ForceZoneStyle(Style.Value());
    Finish();
}

void LevelUpZone::OnEnter() {
    // A zone without a build part, or already at its maximum level, is left as it is and the
    // cut-scene carries on.
    if (const auto zone = FindZone(); zone && zone->Build() && zone->Build()->IsUnderMaxLevel())
        zone->Build()->LevelUpInstantly();
    Finish();
}

void UnlockZone::OnEnter() {
    if (const auto zone = FindZone(); zone && zone->veskoModel()) zone->veskoModel()->isUnlocked_ = true;
    Finish();
}

void ShowZoneStyleChangeMenu::Describe(platform::fsm::ParamVisitor& v) {
    ZoneAction::Describe(v);
    v("FinishEvent", FinishEvent);
    v("CenterCameraInZone", CenterCameraInZone);
    v("UseZoneZoom", UseZoneZoom);
}

void ShowZoneStyleChangeMenu::Inject(platform::DiContainer& container) {
    ZoneAction::Inject(container);
    camera_ = container.TryResolve<modules::camera::Primary::ICameraService>();
    screens_ = container.TryResolveRef<ICutSceneScreens>();
}

void ShowZoneStyleChangeMenu::OnEnter() {
    // Looks the zone up directly by id, not through FindZone, so a failure is reported once, by
    // GiveUp, which also sends the event.
    const auto zone =
        zones_ ? std::dynamic_pointer_cast<rules::VeskoZoneController>(zones_->Find(ZoneId.Value()))
               : nullptr;
    if (!zone) {
        GiveUp("the Zone " + ZoneId.Value() + " is not a salon zone");
        return;
    }
    auto* screens = screens_.Get();
    // ShowCutSceneDialog leaves the camera locked, so the lock is lifted before the menu is asked
    // to centre or zoom on the zone. A missing zone returns earlier and leaves the lock alone.
    if (camera_) camera_->Unlock();
    const bool shown =
        screens && screens->ShowFurnitureStyleMenu(
                       *zone,
                       [self = weak_from_this()] {
                           if (const auto live = self.lock())
                               live->SendEvent(static_cast<ShowZoneStyleChangeMenu&>(*live).FinishEvent);
                       },
                       CenterCameraInZone.Value(), UseZoneZoom.Value());
    if (!shown) GiveUp("there is no furniture-style menu");
}

// Shared way out when the menu cannot open: logs the reason, finishes, then sends the same event
// the menu would have sent, so the machine follows its usual transition.
void ShowZoneStyleChangeMenu::GiveUp(const std::string& why) {
    platform::Log::Error("#CutScene# ShowZoneStyleChangeMenu: " + why + "; the cut-scene goes on");
    Finish();
    SendEvent(FinishEvent);
}

}  // namespace salon::game::cutscenes::actions
