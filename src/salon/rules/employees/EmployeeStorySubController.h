#pragma once

#include <memory>

namespace salon::rules {

class EmployeeController;

// An employee's story hook; the stories are followed elsewhere.
class EmployeeStorySubController {
  public:
    explicit EmployeeStorySubController(EmployeeController& employee);

    void Initialize() {}
    void Dispose() {}
    [[nodiscard]] bool HasCompletedStory() const { return false; }

  private:
    std::weak_ptr<EmployeeController> employee_;
};

}  // namespace salon::rules
