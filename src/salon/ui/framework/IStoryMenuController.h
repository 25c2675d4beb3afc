#pragma once

namespace salon::ui::framework {

// The story menu's controller as the HUD reaches it.
class IStoryMenuController {
  public:
    virtual ~IStoryMenuController() = default;
    // Opens the menu.
    virtual void Show() = 0;
};

}  // namespace salon::ui::framework
