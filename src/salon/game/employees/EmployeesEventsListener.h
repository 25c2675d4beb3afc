#pragma once

#include <functional>
#include <memory>

#include "platform/di/Lazy.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"

namespace data::save {
class ISaveService;
}
namespace salon::rules {
class IEmployeesSystem;
class IGameplayEventsListener;
class IStorySystem;
}  // namespace salon::rules
namespace salon::game::statistics {
class VeskoStatisticsService;
}

namespace salon::game::employees {

// The game's side of the employees' moments: their records in the save document held in memory, the staff
// screen, and what a served client brings (stories, tutorials, the salon's total, statistics, quests).
// A missing port is skipped. The save, stories and gameplay listener are held weakly: they may reach the
// employees system, which holds this listener.
class EmployeesEventsListener final : public rules::Secondary::IEmployeesEventsListener {
  public:
    struct Ports {
        std::weak_ptr<data::save::ISaveService> saveService;
        std::weak_ptr<rules::IStorySystem> storySystem;
        std::weak_ptr<rules::IGameplayEventsListener> gameplayEvents;
        // The employees system binds this listener, so it is reached on first use.
        platform::Lazy<rules::IEmployeesSystem> employeesSystem;
        std::shared_ptr<statistics::VeskoStatisticsService> statistics;
        // Screens and quests of later builds, each skipped while empty: the staff screen's refresh when it
        // is visible, and the quests' refresh with their menu.
        std::function<void()> refreshStaffMenuWhenVisible;
        std::function<void()> refreshAllQuestsAndMenu;
    };

    explicit EmployeesEventsListener(Ports ports) : ports_(std::move(ports)) {}

    // Gives back the clients attended saved for it.
    void OnEmployeeHasSpawned(rules::EmployeeController& employee) override;
    // Keeps its clients attended in the save document, as not working.
    void OnEmployeeHasDespawned(rules::EmployeeController& employee) override;
    void OnEmployeeHasAttendedClient(rules::EmployeeController& employee) override;

  private:
    void WriteToSave(const rules::EmployeeController& employee, bool isWorking) const;
    void LoadFromSave(rules::EmployeeController& employee) const;
    static void Call(const std::function<void()>& step) {
        if (step) step();
    }

    Ports ports_;
};

}  // namespace salon::game::employees
