#include "salon/game/economy/BoostingActivationService.h"

#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/walk/UnitWalkController.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game::economy {

template <typename F>
void BoostingActivationService::ForEveryone(F&& visit) const {
    if (_ports.clients) {
        const auto clients = _ports.clients->Clients();
        for (const auto& client : clients)
            if (client)
                visit(static_cast<rules::VeskoPeopleController&>(*client), client->GameplayNavigation());
    }
    if (_ports.employees) {
        for (const auto& [area, employees] : _ports.employees->WorkingEmployeesByArea())
            for (const auto& employee : employees)
                if (employee)
                    visit(static_cast<rules::VeskoPeopleController&>(*employee),
                          employee->GameplayNavigation());
    }
}

void BoostingActivationService::Activate(float totalAmount) {
    _isActivated = true;
    _peopleSpeedsById.clear();
    ForEveryone(
        [this, totalAmount](rules::VeskoPeopleController& person,
                            const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation) {
            const auto* view = person.View().Get();
            const auto walk = view ? view->Walk() : nullptr;
            const float speed = walk ? walk->SpeedForPath() : 0.0f;
            _peopleSpeedsById[person.Id()] = speed;
            if (navigation) navigation->ApplyNewSpeed(speed * totalAmount);
        });
}

void BoostingActivationService::BoostSystems(float deltaAmount) {
    if (!_ports.timedJobs) return;
    const auto jobs = _ports.timedJobs->CurrentJobs();
    for (const auto& job : jobs)
        if (job) job->Tick(deltaAmount);
}

void BoostingActivationService::Deactivate() {
    ForEveryone([](rules::VeskoPeopleController&,
                   const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation) {
        if (navigation) navigation->RestoreSpeed();
    });
    _peopleSpeedsById.clear();
    _isActivated = false;
}

}  // namespace salon::game::economy
