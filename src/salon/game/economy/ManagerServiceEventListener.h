#pragma once

#include <functional>

#include "modules/managers/Secondary/IManagersServiceEventListener.h"

namespace salon::game::economy {

// A hired manager shows in the header.
class ManagerServiceEventListener final : public modules::managers::Secondary::IManagersServiceEventListener {
  public:
    struct Ports {
        // The header's refresh; skipped while empty until the UI is in the build.
        std::function<void()> refreshHeader;
    };

    ManagerServiceEventListener() = default;
    explicit ManagerServiceEventListener(Ports ports) : ports_(std::move(ports)) {}

    void OnManagerHired() override {
        if (ports_.refreshHeader) ports_.refreshHeader();
    }

  private:
    Ports ports_;
};

}  // namespace salon::game::economy
