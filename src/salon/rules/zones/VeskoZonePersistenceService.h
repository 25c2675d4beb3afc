#pragma once

#include <memory>

#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/VeskoZonePersistentModel.h"

namespace salon::rules {

// Writes and reads the save record of a salon zone.
class VeskoZonePersistenceService {
  public:
    // An upgradeable zone's record is always of the upgradeable type.
    [[nodiscard]] std::shared_ptr<VeskoZonePersistentModel> Save(VeskoZoneController& zone) const;
    void Load(VeskoZoneController& zone, const VeskoZonePersistentModel& record) const;

  private:
    [[nodiscard]] static std::shared_ptr<VeskoZonePersistentModel> GetSaveModel(VeskoZoneController& zone);
    // Level, build, unlocked flag, upgrades, purchased styles, then the current style with a forced redraw.
    static void LoadGenericData(VeskoZoneController& zone, const VeskoZonePersistentModel& record);
};

}  // namespace salon::rules
