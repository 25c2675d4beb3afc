#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"
#include "salon/rules/zones/VeskoZonePersistenceService.h"

namespace salon::rules {

// The save port of all salon zones over the zones registry, for the game to bind.
class ZonesSystemSaveService : public Secondary::IZonesSystemSaveService {
  public:
    ZonesSystemSaveService(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                           std::shared_ptr<VeskoZonePersistenceService> persistenceService);

    [[nodiscard]] bool SaveAllowed() const override { return loaded_ && !loading_; }
    void Load(const Records& records) override;
    // Every built zone, and every zone whose build is running.
    [[nodiscard]] Records Save() override;
    // The same persistence for one zone.
    void LoadZone(VeskoZoneController& zone, const VeskoZonePersistentModel& record) const;
    [[nodiscard]] std::shared_ptr<VeskoZonePersistentModel> SaveZone(VeskoZoneController& zone) const;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<VeskoZonePersistenceService> persistenceService_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace salon::rules
