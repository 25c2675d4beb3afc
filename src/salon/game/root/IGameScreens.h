#pragma once

namespace salon::game {

// What the game's listeners ask of the screens when balances change. The UI binds it; while it is not
// bound (a game without its interface) the listeners skip these steps.
class IGameScreens {
  public:
    virtual ~IGameScreens() = default;
    // The header's counters show the balances held now.
    virtual void RefreshHeader() = 0;
    // The open screens that show prices follow the balances: the styles menu while it is visible and
    // the upgrades menu while it is on the stack.
    virtual void RefreshOpenScreens() = 0;
    // The HUD's markers of the zones that can be upgraded now.
    virtual void RefreshUpgradeableWidget() = 0;
    // The shop's sections, items and spin buttons follow the player's state now.
    virtual void RefreshShop() = 0;
};

}  // namespace salon::game
