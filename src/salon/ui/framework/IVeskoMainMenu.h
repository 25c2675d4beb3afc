#pragma once

#include <string>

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
    // Recomputes the new-style and new-character badges; nothing by default.
    virtual void RefreshAlertIcons() {}
    // Slides a notice in on the new-event banner; nothing by default.
    virtual void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) {
        (void)iconName;
        (void)text;
        (void)showAlert;
    }
};

}  // namespace salon::ui::framework
