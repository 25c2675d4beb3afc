#pragma once

#include <memory>
#include <vector>

#include "modules/managers/Secondary/IManagerView.h"

namespace modules::managers::Secondary {

// The scene's managers view: the figures of every manager.
class IManagersView {
  public:
    virtual ~IManagersView() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<IManagerView>> GetManagerViews() const = 0;
};

}  // namespace modules::managers::Secondary
