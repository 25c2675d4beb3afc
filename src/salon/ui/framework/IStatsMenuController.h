#pragma once

namespace salon::ui::framework {

// The daily statistics screen's controller as the top bar reaches it.
class IStatsMenuController {
  public:
    virtual ~IStatsMenuController() = default;
    // Opens the screen.
    virtual void Show() = 0;
};

}  // namespace salon::ui::framework
