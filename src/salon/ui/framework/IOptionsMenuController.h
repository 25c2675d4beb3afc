#pragma once

namespace salon::ui::framework {

// The options screen's controller as the HUD reaches it.
class IOptionsMenuController {
  public:
    virtual ~IOptionsMenuController() = default;
    // Opens the screen.
    virtual void Show() = 0;
};

}  // namespace salon::ui::framework
