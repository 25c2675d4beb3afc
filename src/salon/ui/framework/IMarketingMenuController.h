#pragma once

namespace salon::ui::framework {

// The name under which the screens' installer binds the marketing menu's controller as IMenuController.
inline constexpr char kMarketingMenuController[] = "marketingMenuController";

// The marketing menu's controller as the HUD and the marketing glue reach it.
class IMarketingMenuController {
  public:
    virtual ~IMarketingMenuController() = default;
    // Refreshes the menu and opens it.
    virtual void Show() = 0;
    // Every label and button.
    virtual void Refresh() = 0;
    // The minus, plus and watch-an-ad buttons only.
    virtual void RefreshAllButtons() = 0;
};

}  // namespace salon::ui::framework
