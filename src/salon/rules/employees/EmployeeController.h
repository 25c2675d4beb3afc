#pragma once

#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/EmployeePersistentModel.h"
#include "salon/rules/employees/EmployeeSubControllerFactories.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::rules {

class EmployeeBonusSubController;
class EmployeeClientsAttendedSubController;
class EmployeeStorySubController;
class EmployeePeopleView;
class PeopleGameplayNavigationSubController;

// A salon employee or the main character: a salon person with its bonuses, the clients it attends and its
// story. Each employee has one fixed visual. Made with std::make_shared.
class EmployeeController : public VeskoPeopleController {
  public:
    EmployeeController(std::unique_ptr<class EmployeeModel> model, Services services);
    ~EmployeeController() override;

    // Also the employee's own sub-controller factories; without bound ones they are injected from this
    // container.
    void Inject(platform::DiContainer& container) override;
    void SetEmployeeFactories(std::shared_ptr<const EmployeeSubControllerFactories> factories) {
        employeeFactories_ = std::move(factories);
    }

    [[nodiscard]] class EmployeeModel& EmployeeModel() { return static_cast<class EmployeeModel&>(model()); }
    [[nodiscard]] const class EmployeeModel& EmployeeModel() const {
        return static_cast<const class EmployeeModel&>(model());
    }
    // The people record; none when the person was made from another kind of record.
    [[nodiscard]] const VeskoPeopleStaticModel* StaticModel() const { return veskoModel().staticModel.get(); }
    // The people record id; empty without a record.
    [[nodiscard]] const std::string& TemplateId() const;

    // None before Initialize and after Dispose.
    [[nodiscard]] const std::shared_ptr<EmployeeBonusSubController>& Bonus() const { return bonus_; }
    [[nodiscard]] const std::shared_ptr<EmployeeClientsAttendedSubController>& ClientsAttended() const {
        return clientsAttended_;
    }
    [[nodiscard]] const std::shared_ptr<EmployeeStorySubController>& Story() const { return story_; }
    [[nodiscard]] const std::shared_ptr<PeopleGameplayNavigationSubController>& GameplayNavigation() const {
        return gameplayNavigation_;
    }

    // The state running in the machine: "Main" reads "Selector"; a name is cut at its first "SubFSM".
    // Empty without a machine.
    [[nodiscard]] std::string State() const;
    // The state name for the name of the machine running.
    [[nodiscard]] static std::string StateName(const std::string& fsmEnabled);
    // The view when it is an employee view.
    [[nodiscard]] platform::Ref<EmployeePeopleView> EmployeeView() const;

    void Load(const EmployeePersistentModel& data) {
        EmployeeModel().TotalClientsAttended = data.clientsAttended;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // The record id in lower case, after its last "_".
    [[nodiscard]] std::string GetVisualSuffix() override;

  private:
    std::shared_ptr<const EmployeeSubControllerFactories> employeeFactories_;
    std::shared_ptr<EmployeeBonusSubController> bonus_;
    std::shared_ptr<EmployeeClientsAttendedSubController> clientsAttended_;
    std::shared_ptr<EmployeeStorySubController> story_;
    std::shared_ptr<PeopleGameplayNavigationSubController> gameplayNavigation_;
};

}  // namespace salon::rules
