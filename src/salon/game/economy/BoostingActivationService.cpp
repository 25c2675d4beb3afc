/*
 * Speeds up the people in the salon for the length of a boost and gives timed jobs extra time.
 * Activate and Deactivate go over the same groups through ForEveryone, one multiplying walking
 * speeds and the other restoring them. BoostSystems stands apart: it does not look at the
 * activation flag, so its caller decides when jobs are advanced.
 */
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
    if (ports_.clients) {
        const auto clients = ports_.clients->Clients();
        for (const auto& client : clients)
            if (client)
                visit(static_cast<rules::VeskoPeopleController&>(*client), client->GameplayNavigation());
    }
    if (ports_.employees) {
        for (const auto& [area, employees] : ports_.employees->WorkingEmployeesByArea())
            for (const auto& employee : employees)
                if (employee)
                    visit(static_cast<rules::VeskoPeopleController&>(*employee),
                          employee->GameplayNavigation());
    }
}

void BoostingActivationService::Activate(float totalAmount) {
    isActivated_ = true;
    peopleSpeedsById_.clear();
    ForEveryone(
        [this, totalAmount](rules::VeskoPeopleController& person,
                            const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation) {
            // Without a view or a walk controller the speed counts as 0, and that 0 is both
            // recorded and passed to the navigation. With a path speed of 2 and an amount of 1.5,
            // the map keeps 2 and the navigation gets 3.
            const auto* view = person.View().Get();
            const auto walk = view ? view->Walk() : nullptr;
            const float speed = walk ? walk->SpeedForPath() : 0.0f;
            peopleSpeedsById_[person.Id()] = speed;
            if (navigation) navigation->ApplyNewSpeed(speed * totalAmount);
        });
}

void BoostingActivationService::BoostSystems(float deltaAmount) {
    if (!ports_.timedJobs) return;
    const auto jobs = ports_.timedJobs->CurrentJobs();
    for (const auto& job : jobs)
        if (job) job->Tick(deltaAmount);
}

void BoostingActivationService::Deactivate() {
    // Goes over the people present now, not the recorded ids; each navigation restores its speed
    // without reading the map.
    ForEveryone([](rules::VeskoPeopleController&,
                   const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation) {
        if (navigation) navigation->RestoreSpeed();
    });
    peopleSpeedsById_.clear();
    isActivated_ = false;
}

}  // namespace salon::game::economy
