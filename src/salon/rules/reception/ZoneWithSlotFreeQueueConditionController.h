#pragma once

#include "salon/rules/zones/IZoneQueueConditionsController.h"
#include "salon/rules/zones/VeskoZoneSubController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

// Lets the head out while the zone's hierarchy has a free slot of one type.
class ZoneWithSlotFreeQueueConditionController : public VeskoZoneSubController,
                                                 public IZoneQueueConditionsController {
  public:
    ZoneWithSlotFreeQueueConditionController(VeskoZoneController& zone, eSlotType slotType)
        : VeskoZoneSubController(zone), slotType_(slotType) {}

    [[nodiscard]] bool ShouldDequeue() const override;

  private:
    eSlotType slotType_;
};

}  // namespace salon::rules
