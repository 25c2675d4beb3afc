#pragma once

namespace salon::game::economy {

// What the profits-multiplier glue reaches of the interface; the game's screens implement it.
class IProfitsMultiplierScreens {
  public:
    virtual ~IProfitsMultiplierScreens() = default;
    // The HUD's booster-timer tab follows the running multiplier.
    virtual void OnReputationMultiplierActivated() = 0;
    virtual void OnReputationMultiplierDeactivated() = 0;
};

}  // namespace salon::game::economy
