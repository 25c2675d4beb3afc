#pragma once

namespace salon::ui::framework {

// What the UI system asks of the HUD while screens come and go. The HUD main menu implements it; the
// framework knows the HUD only through this port, since the HUD is built on the framework.
class IVeskoMainMenu {
  public:
    virtual ~IVeskoMainMenu() = default;

    // Slides the stories tab out of the way of a screen that starts to show.
    virtual void SlideOutStoriesTab() = 0;
    // Recomputes the in-world markers of upgradeable zones while the HUD's upgradeable widget is active;
    // nothing by default.
    virtual void RefreshUpgradeableWidgetWhenActive() {}
};

}  // namespace salon::ui::framework
