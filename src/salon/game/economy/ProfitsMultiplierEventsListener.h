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
    explicit ProfitsMultiplierEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnProfitsMultiplierActivated(rules::ProfitsMultiplierController&) override {
        if (ports_.onReputationMultiplierActivated) ports_.onReputationMultiplierActivated();
    }
    void OnProfitsMultiplierDeactivated(rules::ProfitsMultiplierController&) override {
        if (ports_.onReputationMultiplierDeactivated) ports_.onReputationMultiplierDeactivated();
    }

  private:
    Ports ports_;
};

}  // namespace salon::game::economy
