/*
 * Turns zone events into calls on the game's services. Taps open the upgrades or furniture style
 * menu, and a finished build runs a fixed series of steps, from employee capacity and paths
 * through effect, statistics and save to the outside listener. The services are reached through
 * services_, where each one is tested before use, so a missing one skips its own step and the rest
 * still run. Zones arrive as a base type and are cast down, and those of another kind are ignored.
 */
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"

#include <string>

#include "core/audio/ISoundService.h"
#include "data/save/ISaveService.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/log/Log.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/vfx/Vfx.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneConstants.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::zones {

// Only upgradeable zones open the menu; a click on another kind of zone has no effect.
void VeskoZonesEventsListenerProxy::OnZoneClicked(modules::zones::ZoneController& zone) {
    auto* upgradeable = dynamic_cast<rules::UpgradeableZoneController*>(&zone);
    if (upgradeable && services_.showUpgradesMenu) services_.showUpgradesMenu(*upgradeable);
}

// Expects the zone's model to hold the new level already, since the effect and the statistics
// below read it from there.
void VeskoZonesEventsListenerProxy::OnZoneBuildFinished(modules::zones::ZoneController& baseZone) {
    auto* zone = dynamic_cast<rules::VeskoZoneController*>(&baseZone);
    if (zone == nullptr) return;

    // A new cutting chair is a new place for an employee. (The header's refresh comes with the UI.)
    if (zone->StaticModel().zoneType == rules::VeskoZoneConstants::CUTTING_HAIR_CHAIR_TYPE &&
        services_.recountEmployeeCapacity)
        services_.recountEmployeeCapacity();
    if (services_.pathfinding) services_.pathfinding->Rebuild();
    PlayBuildEffect(*zone);
    CountLevelStatistics(*zone);
    // Comes after the statistics, so the new counts are set before the save is requested.
    SaveWhenAllowed();
    if (services_.sounds && services_.isUpgradesMenuVisible && services_.isUpgradesMenuVisible()) {
        services_.sounds->PlaySound(std::string(LEVEL_UP_UI_SOUND));
    }
    // A reception finished while the salon is open gets its queue opened right here.
    if (auto* reception = dynamic_cast<rules::ReceptionController*>(zone);
        reception != nullptr && services_.reception && services_.reception->IsOpen) {
        reception->OpenQueue();
    }
    if (services_.propPeople) services_.propPeople->RefreshPropPeople();
    // Told last, when the level is already counted and the steps above have run.
    if (services_.gameplayEvents) services_.gameplayEvents->OnZoneLevelUp(*zone);
}

void VeskoZonesEventsListenerProxy::PlayBuildEffect(rules::VeskoZoneController& zone) const {
    // Level 1 is the first build, so an upgrade to level 2 or higher returns here without an
    // effect.
    if (!services_.vfx || zone.model()->level != 1) return;
    // Casting a null view gives null, so the check below covers both a missing view and one of
    // another type.
    auto* view = dynamic_cast<rules::VeskoZoneView*>(zone.View().Get());
    if (view == nullptr || !view->hasFxOnBuild) return;
    const auto effect = services_.vfx->SpawnVfx(view->fxType);
    if (!effect) return;
    // Without an fxPoint the effect plays where it was spawned.
    if (view->fxPoint) effect->SetPosition(view->fxPoint->transform().position());
    effect->Play();
}

// Records the level for this zone's id and adds one to the count for its type and level. If two
// zones of the type have reached level 3, a third one reads 2 and stores 3. The count rises with
// each call, so call this once for each level gained.
void VeskoZonesEventsListenerProxy::CountLevelStatistics(rules::VeskoZoneController& zone) const {
    if (!services_.statistics) return;
    const int level = zone.model()->level;
    const std::string& zoneType = zone.StaticModel().zoneType;
    services_.statistics->SetZoneGotLevel(zone.model()->id, level);
    const int count = services_.statistics->GetZonesGotLevelCount(zoneType, level);
    services_.statistics->SetZonesGotLevelCount(zoneType, level, count + 1);
}

void VeskoZonesEventsListenerProxy::SaveWhenAllowed() const {
    if (!services_.save || !services_.zonesSave || !services_.zonesSave->SaveAllowed()) return;
    // The save is skipped during a cutscene, not postponed. With no isCutsceneRunning function
    // set, no cutscene is assumed.
    if (services_.isCutsceneRunning && services_.isCutsceneRunning()) return;
    services_.save->Save({});
}

// Passes false to the style menu, where a tap on the flash offer passes true, so the menu can tell
// the two ways in apart.
void VeskoZonesEventsListenerProxy::OnZoneLongTapSuccess(rules::VeskoZoneController& zone) {
    platform::Log::Info("#Select# Zone hold tap: " + zone.model()->id);
    if (services_.showFurnitureStyleMenu) services_.showFurnitureStyleMenu(zone, false);
}

// Finds the zone through the running offer, since the tap itself brings no zone.
void VeskoZonesEventsListenerProxy::OnFlashOfferTapSuccess() {
    if (!services_.flashOffers) return;
    const auto offer = std::dynamic_pointer_cast<offers::ZonePremiumStyleFlashOfferController>(
        services_.flashOffers->Find(std::string(PREMIUM_STYLE_OFFER)));
    // A missing offer, one of another type or one without a zone id ends the tap here, before
    // anything is logged.
    if (!offer || offer->ZonePremiumStyleOfferModel()->ZoneId.empty()) return;
    const auto zone = services_.zonesSystem
                          ? std::dynamic_pointer_cast<rules::VeskoZoneController>(
                                services_.zonesSystem->Find(offer->ZonePremiumStyleOfferModel()->ZoneId))
                          : nullptr;
    // The id may match no VeskoZoneController; the menu then stays closed, but the tap is still
    // logged below.
    if (zone && services_.showFurnitureStyleMenu) services_.showFurnitureStyleMenu(*zone, true);
    platform::Log::Info("#Select# Flash offer tap.");
}

}  // namespace salon::game::zones
