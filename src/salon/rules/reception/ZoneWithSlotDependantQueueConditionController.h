/*
 * Answers whether a queue's head may leave by looking at the desks of all built receptions, not at
 * the zone it was made for. It shares the desk test with the client queue's condition but takes no
 * account of people in the waiting area.
 */
#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/reception/ReceptionQueueConditionController.h"
#include "salon/rules/zones/IZoneQueueConditionsController.h"
#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

// Lets the head out while some built reception has a free desk place whose dependency is ready.
class ZoneWithSlotDependantQueueConditionController : public VeskoZoneSubController,
                                                      public IZoneQueueConditionsController {
  public:
    ZoneWithSlotDependantQueueConditionController(
        VeskoZoneController& zone, std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem)
        : VeskoZoneSubController(zone), zonesSystem_(std::move(zonesSystem)) {}

    [[nodiscard]] bool ShouldDequeue() const override {
        const auto zones = zonesSystem_.lock();
        // False once the zones system is gone, so the queue then holds its head.
        return zones && ReceptionQueueConditionController::AnyReceptionHasFreeAttendingPlace(*zones);
    }

  private:
    // Weak, so this condition does not keep the zones system alive.
    std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
};

}  // namespace salon::rules
