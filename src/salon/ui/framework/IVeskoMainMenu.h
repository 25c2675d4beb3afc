#pragma once

namespace salon::ui::framework {

// What the UI system asks of the HUD while screens come and go. The HUD main menu implements it; the
// framework knows the HUD only through this port, since the HUD is built on the framework.
class IVeskoMainMenu {
  public:
    virtual ~IVeskoMainMenu() = default;

    // Slides the stories tab out of the way of a screen that starts to show.
    virtual void SlideOutStoriesTab() = 0;
};

}  // namespace salon::ui::framework
