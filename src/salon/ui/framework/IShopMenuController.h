#pragma once

namespace salon::ui::framework {

// The shop's controller as the HUD, the top bar, the welcome-back screen and the UI system reach it.
class IShopMenuController {
  public:
    virtual ~IShopMenuController() = default;
    // Opens the shop at its top.
    virtual void Show() = 0;
    // Opens the shop and, once shown, scrolls it to the gems section.
    virtual void ShowOnGems() = 0;
    // Opens the shop and, once shown, scrolls it to the managers section.
    virtual void ShowOnManagers() = 0;
    // Sections, items and spin buttons follow the player's state.
    virtual void Refresh() = 0;
};

}  // namespace salon::ui::framework
