#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "salon/game/people/fsm/PeopleFSM.h"
#include "salon/game/people/fsm/PeopleStates.h"

namespace salon::rules {
class ClientController;
class EmployeeController;
class PropPeopleController;
}  // namespace salon::rules

namespace salon::game::people::fsm {

// A client's machine: also hands the client, seen as a client, to every client action.
class ClientFSM : public platform::Cloneable<ClientFSM, PeopleFSM<eClientState>> {
  public:
    static constexpr std::string_view kTypeName = "ClientFSM";

    // None when the person handed over is not a client.
    [[nodiscard]] std::shared_ptr<rules::ClientController> ClientController() const { return client_.lock(); }
    void SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) override;

  private:
    std::weak_ptr<rules::ClientController> client_;
};

// An employee's machine: also hands the employee to every employee action.
class EmployeeFSM : public platform::Cloneable<EmployeeFSM, PeopleFSM<eEmployeeState>> {
  public:
    static constexpr std::string_view kTypeName = "EmployeeFSM";

    // None when the person handed over is not an employee.
    [[nodiscard]] std::shared_ptr<rules::EmployeeController> EmployeeController() const {
        return employee_.lock();
    }
    void SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) override;

  private:
    std::weak_ptr<rules::EmployeeController> employee_;
};

// A decorative person's machine: also hands the person to every decorative-people action.
class PropPeopleFSM : public platform::Cloneable<PropPeopleFSM, PeopleFSM<ePropPeopleState>> {
  public:
    static constexpr std::string_view kTypeName = "PropPeopleFSM";

    // None when the person handed over is not a decorative person.
    [[nodiscard]] std::shared_ptr<rules::PropPeopleController> PropPeopleController() const {
        return person_.lock();
    }
    void SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) override;

  private:
    std::weak_ptr<rules::PropPeopleController> person_;
};

}  // namespace salon::game::people::fsm
