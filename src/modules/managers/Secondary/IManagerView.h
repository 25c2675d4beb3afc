#pragma once

#include <string>

namespace modules::managers::Secondary {

// One manager's figure in the scene.
class IManagerView {
  public:
    virtual ~IManagerView() = default;
    [[nodiscard]] virtual std::string GetId() const = 0;
    virtual void ShowUnlocked() = 0;
    virtual void ShowLocked() = 0;
};

}  // namespace modules::managers::Secondary
