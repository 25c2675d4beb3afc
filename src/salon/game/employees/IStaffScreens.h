#pragma once

namespace salon::game::employees {

// What the employees feature reaches of the interface; the game's UI system implements it.
class IStaffScreens {
  public:
    virtual ~IStaffScreens() = default;
    // The staff menu, while it is visible.
    virtual void RefreshStaffMenu() = 0;
};

}  // namespace salon::game::employees
