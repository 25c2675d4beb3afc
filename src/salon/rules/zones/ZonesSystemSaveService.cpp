#include "salon/rules/zones/ZonesSystemSaveService.h"

#include <utility>

#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

ZonesSystemSaveService::ZonesSystemSaveService(
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<VeskoZonePersistenceService> persistenceService)
    : _zonesSystem(std::move(zonesSystem)), _persistenceService(std::move(persistenceService)) {}

void ZonesSystemSaveService::Load(const Records& records) {
    _loading = true;
    if (_zonesSystem && _persistenceService) {
        for (const auto& zone : _zonesSystem->Find<VeskoZoneController>(nullptr)) {
            const auto found = records.find(zone->model()->id);
            if (found != records.end() && found->second) _persistenceService->Load(*zone, *found->second);
        }
        // A zone loaded before its parent was unbuilt then, so its upgrades started no level-up: each
        // upgradeable zone catches up now.
        for (const auto& zone : _zonesSystem->Find<UpgradeableZoneController>(nullptr)) zone->RefreshLevel();
    }
    _loading = false;
    _loaded = true;
}

ZonesSystemSaveService::Records ZonesSystemSaveService::Save() {
    Records records;
    if (!_zonesSystem || !_persistenceService) return records;
    for (const auto& zone : _zonesSystem->Find<VeskoZoneController>(nullptr)) {
        // A zone whose first level is being built is written too, so that its build resumes on load.
        const bool building = zone->Build() && zone->Build()->IsBuilding();
        if (zone->IsBuilt() || building) records[zone->model()->id] = _persistenceService->Save(*zone);
    }
    return records;
}

void ZonesSystemSaveService::LoadZone(VeskoZoneController& zone,
                                      const VeskoZonePersistentModel& record) const {
    if (_persistenceService) _persistenceService->Load(zone, record);
}

std::shared_ptr<VeskoZonePersistentModel> ZonesSystemSaveService::SaveZone(VeskoZoneController& zone) const {
    return _persistenceService ? _persistenceService->Save(zone) : nullptr;
}

}  // namespace salon::rules
