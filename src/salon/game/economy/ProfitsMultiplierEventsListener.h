#pragma once

#include <functional>

#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierEventsListener.h"

namespace salon::game::economy {

// Any timed multiplier starting or ending shows on the HUD's booster-timer tab.
class ProfitsMultiplierEventsListener final : public rules::Secondary::IProfitsMultiplierEventsListener {
  public:
    struct Ports {
        // The HUD's, each skipped while empty until the UI is in the build.
        std::function<void()> onReputationMultiplierActivated;
        std::function<void()> onReputationMultiplierDeactivated;
    };

    ProfitsMultiplierEventsListener() = default;
    explicit ProfitsMultiplierEventsListener(Ports ports) : _ports(std::move(ports)) {}

    void OnProfitsMultiplierActivated(rules::ProfitsMultiplierController&) override {
        if (_ports.onReputationMultiplierActivated) _ports.onReputationMultiplierActivated();
    }
    void OnProfitsMultiplierDeactivated(rules::ProfitsMultiplierController&) override {
        if (_ports.onReputationMultiplierDeactivated) _ports.onReputationMultiplierDeactivated();
    }

  private:
    Ports _ports;
};

}  // namespace salon::game::economy
