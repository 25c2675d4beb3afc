#include "salon/rules/zones/ZonesSystemSaveService.h"

#include <utility>

#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

ZonesSystemSaveService::ZonesSystemSaveService(
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<VeskoZonePersistenceService> persistenceService)
    : zonesSystem_(std::move(zonesSystem)), persistenceService_(std::move(persistenceService)) {}

void ZonesSystemSaveService::Load(const Records& records) {
    loading_ = true;
    if (zonesSystem_ && persistenceService_) {
        for (const auto& zone : zonesSystem_->Find<VeskoZoneController>(nullptr)) {
            const auto found = records.find(zone->model()->id);
            if (found != records.end() && found->second) persistenceService_->Load(*zone, *found->second);
        }
        // A zone loaded before its parent was unbuilt then, so its upgrades started no level-up: each
        // upgradeable zone catches up now.
        for (const auto& zone : zonesSystem_->Find<UpgradeableZoneController>(nullptr)) zone->RefreshLevel();
    }
    loading_ = false;
    loaded_ = true;
}

ZonesSystemSaveService::Records ZonesSystemSaveService::Save() {
    Records records;
    if (!zonesSystem_ || !persistenceService_) return records;
    for (const auto& zone : zonesSystem_->Find<VeskoZoneController>(nullptr)) {
        // A zone whose first level is being built is written too, so that its build resumes on load.
        const bool building = zone->Build() && zone->Build()->IsBuilding();
        if (zone->IsBuilt() || building) records[zone->model()->id] = persistenceService_->Save(*zone);
    }
    return records;
}

void ZonesSystemSaveService::LoadZone(VeskoZoneController& zone,
                                      const VeskoZonePersistentModel& record) const {
    if (persistenceService_) persistenceService_->Load(zone, record);
}

std::shared_ptr<VeskoZonePersistentModel> ZonesSystemSaveService::SaveZone(VeskoZoneController& zone) const {
    return persistenceService_ ? persistenceService_->Save(zone) : nullptr;
}

}  // namespace salon::rules
