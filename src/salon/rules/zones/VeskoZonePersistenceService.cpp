#include "salon/rules/zones/VeskoZonePersistenceService.h"

#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"

namespace salon::rules {

std::shared_ptr<VeskoZonePersistentModel> VeskoZonePersistenceService::Save(VeskoZoneController& zone) const {
    auto record = GetSaveModel(zone);
    record->buildJob = zone.Build() ? zone.Build()->Save() : std::nullopt;
    return record;
}

void VeskoZonePersistenceService::Load(VeskoZoneController& zone,
                                       const VeskoZonePersistentModel& record) const {
    LoadGenericData(zone, record);
}

std::shared_ptr<VeskoZonePersistentModel> VeskoZonePersistenceService::GetSaveModel(
    VeskoZoneController& zone) {
    std::shared_ptr<VeskoZonePersistentModel> record;
    const auto& model = *zone.veskoModel();
    if (auto* upgradeable = dynamic_cast<UpgradeableZoneController*>(&zone)) {
        auto upgradeableRecord = std::make_shared<UpgradeableZonePersistentModel>();
        const auto* upgrades = upgradeable->Upgrades();
        if (upgrades) upgradeableRecord->upgrades = upgrades->Save();
        // The level follows the upgrades only where they are made; else it is the model's, as loaded
        // and built. During a build it is the model's too: the saved build resumes from it, and the
        // levels the upgrades reached beyond are caught up once it ends.
        const bool building = zone.Build() && zone.Build()->IsBuilding();
        upgradeableRecord->level =
            upgrades && upgrades->HasUpgradesService() && !building ? upgradeable->Level() : model.level;
        record = std::move(upgradeableRecord);
    } else {
        record = std::make_shared<VeskoZonePersistentModel>();
        record->level = model.level;
    }
    record->id = model.id;
    record->templateId = model.zoneStaticModel->id;
    record->currentStyle = model.CurrentStyle;
    record->unlocked = model.isUnlocked_;
    if (const auto* style = zone.Style()) record->purchasedStyles = style->PurchasedStyles();
    return record;
}

void VeskoZonePersistenceService::LoadGenericData(VeskoZoneController& zone,
                                                  const VeskoZonePersistentModel& record) {
    auto& model = *zone.veskoModel();
    model.level = record.level;
    if (zone.Build()) zone.Build()->Load(record.buildJob);
    model.isUnlocked_ = record.unlocked;
    if (auto* upgradeable = dynamic_cast<UpgradeableZoneController*>(&zone);
        upgradeable && upgradeable->Upgrades()) {
        // A plain record on an upgradeable zone carries no upgrades; they stay as they are.
        if (const auto* upgradeableRecord = dynamic_cast<const UpgradeableZonePersistentModel*>(&record))
            upgradeable->Upgrades()->Load(upgradeableRecord->upgrades);
    }
    if (auto* style = zone.Style()) {
        style->LoadPurchasedStyles(record.purchasedStyles);
        style->SetZoneStyle(record.currentStyle, true);
    }
    // Upgrades saved past the level (a threshold reached while a build ran) start the next level-up.
    if (auto* upgradeable = dynamic_cast<UpgradeableZoneController*>(&zone)) upgradeable->RefreshLevel();
}

}  // namespace salon::rules
