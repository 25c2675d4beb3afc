#pragma once

#include <memory>
#include <vector>

#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/zones/IZoneQueueConditionsController.h"
#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

class ReceptionController;

// The client queue's condition: a free desk place with its employee in place at any built reception while
// nobody waits in the waiting area, else a free seat in this reception's waiting area.
class ReceptionQueueConditionController : public VeskoZoneSubController,
                                          public IZoneQueueConditionsController {
  public:
    ReceptionQueueConditionController(ReceptionController& reception,
                                      std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                                      std::shared_ptr<Secondary::IWaitingAreaService> waitingAreaService);

    [[nodiscard]] bool ShouldDequeue() const override;

    // Some built reception, in the zones system's order, has a free desk place whose dependency is ready.
    [[nodiscard]] static bool AnyReceptionHasFreeAttendingPlace(
        const modules::zones::Primary::IZonesSystem& zones);

  private:
    [[nodiscard]] bool WaitingAreaHasFreeSeat() const;

    ReceptionController& reception_;
    std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<Secondary::IWaitingAreaService> waitingAreaService_;
};

}  // namespace salon::rules
