/*
 * Receives the starts and stops of multipliers, including those that come from loading a save.
 */
#pragma once

namespace salon::rules {
class ProfitsMultiplierController;
}

namespace salon::rules::Secondary {

class IProfitsMultiplierEventsListener {
  public:
    virtual ~IProfitsMultiplierEventsListener() = default;
    virtual void OnProfitsMultiplierActivated(ProfitsMultiplierController& controller) = 0;
    // Also called when a loaded record has already run out, so it can arrive without an activation
    // before it.
    virtual void OnProfitsMultiplierDeactivated(ProfitsMultiplierController& controller) = 0;
};

}  // namespace salon::rules::Secondary
