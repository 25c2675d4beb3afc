#pragma once

#include <functional>
#include <memory>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/ZoneController.h"
#include "salon/rules/jobs/IStyleJobDurationProvider.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::rules {

class ClientController;
class EmployeeController;

// A style job lasts the requested style's time at its level, shortened by the chair's and the employee's
// time bonuses and, after a shampoo, by the city's shampoo bonus. It keeps the client, employee and zone
// of the last request.
class StyleJobDurationProvider : public IStyleJobDurationProvider {
  public:
    // The current city record's "shampoo_time_bonus" (a fraction); 0 without a city.
    using ShampooTimeBonus = std::function<float()>;

    StyleJobDurationProvider(std::shared_ptr<IBonusService> bonusService,
                             std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem,
                             ShampooTimeBonus shampooTimeBonus);

    [[nodiscard]] float GetStyleJobDuration(VeskoZoneController* zone) override;

    [[nodiscard]] std::shared_ptr<ClientController> ClientAttending() const {
        return clientAttending_.lock();
    }
    [[nodiscard]] std::shared_ptr<EmployeeController> EmployeeAttending() const {
        return employeeAttending_.lock();
    }

  private:
    // The first client and the first employee assigned to the zone; false when no client is assigned.
    bool SetUpPeople(const VeskoZoneController& zone);

    std::weak_ptr<ClientController> clientAttending_;
    std::weak_ptr<EmployeeController> employeeAttending_;
    std::weak_ptr<modules::zones::ZoneController> zone_;
    std::shared_ptr<IBonusService> bonusService_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    ShampooTimeBonus shampooTimeBonus_;
};

}  // namespace salon::rules
