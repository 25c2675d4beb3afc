#pragma once

#include <functional>
#include <memory>

#include "salon/rules/employees/PeoplePersistentModel.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

class IEmployeesSystem;

// Saves and restores the working employees. A save starts from the people record of the save held now,
// so employees at rest keep what the last save said of them.
class PeoplePersistenceService {
  public:
    // The people record of the root save record held now; none before the first load.
    using HeldRecord = std::function<const PeoplePersistentModel*()>;

    PeoplePersistenceService(std::shared_ptr<IEmployeesSystem> employeesSystem, HeldRecord heldRecord);

    // Ordered by work area, then priority.
    [[nodiscard]] std::shared_ptr<PeoplePersistentModel> Save() const;
    // Activates every saved employee that was working, in its work area, then recounts the clients
    // attended; none does nothing.
    void Load(const PeoplePersistentModel* record);

  private:
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
    HeldRecord heldRecord_;
};

}  // namespace salon::rules
