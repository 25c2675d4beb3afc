#pragma once

namespace salon::ui::framework {

// The styles menu's controller as the HUD and the UI system reach it.
class IStylesMenuController {
  public:
    virtual ~IStylesMenuController() = default;
    // Opens the menu.
    virtual void Show() = 0;
    // Refreshes the menu while it is visible; nothing otherwise.
    virtual void RefreshWhenVisible() = 0;
};

}  // namespace salon::ui::framework
