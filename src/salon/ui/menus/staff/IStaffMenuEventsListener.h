#pragma once

namespace salon::ui::menus::staff {

class StaffTileWidget;

// What the staff menu's tiles and panels ask of its controller.
class IStaffMenuEventsListener {
  public:
    virtual ~IStaffMenuEventsListener() = default;
    virtual void OnEmptySlotClicked(StaffTileWidget& tile) = 0;
    virtual void OnLockedSlotClicked(StaffTileWidget& tile) = 0;
    virtual void OnUnlockedSlotClicked(StaffTileWidget& tile) = 0;
    virtual void OnNextWorkArea() = 0;
};

}  // namespace salon::ui::menus::staff
