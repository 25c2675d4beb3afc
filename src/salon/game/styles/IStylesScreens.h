#pragma once

#include <string>

namespace salon::game::styles {

// What the styles feature reaches of the interface; the game's UI system implements it.
class IStylesScreens {
  public:
    virtual ~IStylesScreens() = default;
    // A notice on the HUD's new-event banner, with or without its alert badge.
    virtual void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) = 0;
    // The HUD's new-style and new-character badges.
    virtual void RefreshAlertIcons() = 0;
    // The styles menu, while it is visible.
    virtual void RefreshStylesMenu() = 0;
};

}  // namespace salon::game::styles
