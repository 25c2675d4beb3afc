#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"

#include <string>

#include "core/audio/ISoundService.h"
#include "data/save/ISaveService.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/log/Log.h"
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

void VeskoZonesEventsListenerProxy::OnZoneClicked(modules::zones::ZoneController& zone) {
    auto* upgradeable = dynamic_cast<rules::UpgradeableZoneController*>(&zone);
    if (upgradeable && _services.showUpgradesMenu) _services.showUpgradesMenu(*upgradeable);
}

void VeskoZonesEventsListenerProxy::OnZoneBuildFinished(modules::zones::ZoneController& baseZone) {
    auto* zone = dynamic_cast<rules::VeskoZoneController*>(&baseZone);
    if (zone == nullptr) return;

    // A new cutting chair is a new place for an employee. (The header's refresh comes with the UI.)
    if (zone->StaticModel().zoneType == rules::VeskoZoneConstants::CUTTING_HAIR_CHAIR_TYPE &&
        _services.recountEmployeeCapacity)
        _services.recountEmployeeCapacity();
    if (_services.pathfinding) _services.pathfinding->Rebuild();
    PlayBuildEffect(*zone);
    CountLevelStatistics(*zone);
    SaveWhenAllowed();
    if (_services.sounds && _services.isUpgradesMenuVisible && _services.isUpgradesMenuVisible()) {
        _services.sounds->PlaySound(std::string(LEVEL_UP_UI_SOUND));
    }
    if (auto* reception = dynamic_cast<rules::ReceptionController*>(zone);
        reception != nullptr && _services.reception && _services.reception->IsOpen) {
        reception->OpenQueue();
    }
    if (_services.propPeople) _services.propPeople->RefreshPropPeople();
    if (_services.gameplayEvents) _services.gameplayEvents->OnZoneLevelUp(*zone);
}

void VeskoZonesEventsListenerProxy::PlayBuildEffect(rules::VeskoZoneController& zone) const {
    if (!_services.vfx || zone.model()->level != 1) return;
    auto* view = dynamic_cast<rules::VeskoZoneView*>(zone.View().Get());
    if (view == nullptr || !view->hasFxOnBuild) return;
    const auto effect = _services.vfx->SpawnVfx(view->fxType);
    if (!effect) return;
    if (view->fxPoint) effect->SetPosition(view->fxPoint->transform().position());
    effect->Play();
}

void VeskoZonesEventsListenerProxy::CountLevelStatistics(rules::VeskoZoneController& zone) const {
    if (!_services.statistics) return;
    const int level = zone.model()->level;
    const std::string& zoneType = zone.StaticModel().zoneType;
    _services.statistics->SetZoneGotLevel(zone.model()->id, level);
    const int count = _services.statistics->GetZonesGotLevelCount(zoneType, level);
    _services.statistics->SetZonesGotLevelCount(zoneType, level, count + 1);
}

void VeskoZonesEventsListenerProxy::SaveWhenAllowed() const {
    if (!_services.save || !_services.zonesSave || !_services.zonesSave->SaveAllowed()) return;
    if (_services.isCutsceneRunning && _services.isCutsceneRunning()) return;
    _services.save->Save({});
}

void VeskoZonesEventsListenerProxy::OnZoneLongTapSuccess(rules::VeskoZoneController& zone) {
    platform::Log::Info("#Select# Zone hold tap: " + zone.model()->id);
}

void VeskoZonesEventsListenerProxy::OnFlashOfferTapSuccess() {
    if (!_services.flashOffers) return;
    if (!_services.flashOffers->Find(std::string(PREMIUM_STYLE_OFFER))) return;
    platform::Log::Info("#Select# Flash offer tap.");
}

}  // namespace salon::game::zones
