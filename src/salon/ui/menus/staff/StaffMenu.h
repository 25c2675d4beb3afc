#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/staff/StaffAtWorkDisplayerWidget.h"
#include "salon/ui/menus/staff/StaffDisplayerWidget.h"
#include "salon/ui/menus/staff/StaffInfoBoardWidget.h"

namespace salon::ui::menus::staff {

// The screen on which the player decides who works in which chair: the chairs of one work area, every
// employee of the game, and the info board of the selected employee. A chair is selected first, then an
// employee for it.
class StaffMenu : public platform::Cloneable<StaffMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "StaffMenu";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_staffInfoBoardWidget", staffInfoBoardWidget);
        v("_staffAtWorkDisplayerWidget", staffAtWorkDisplayerWidget);
        v("_staffDisplayerWidget", staffDisplayerWidget);
    }

    platform::Ref<StaffInfoBoardWidget> staffInfoBoardWidget;
    platform::Ref<StaffAtWorkDisplayerWidget> staffAtWorkDisplayerWidget;
    platform::Ref<StaffDisplayerWidget> staffDisplayerWidget;

    StaffMenu() = default;
    StaffMenu(const StaffMenu& other)
        : Cloneable(other),
          staffInfoBoardWidget(other.staffInfoBoardWidget),
          staffAtWorkDisplayerWidget(other.staffAtWorkDisplayerWidget),
          staffDisplayerWidget(other.staffDisplayerWidget) {}

    [[nodiscard]] StaffTileWidget* SelectedEmployeeAtWorkingPanel() const;
    [[nodiscard]] StaffTileWidget* SelectedEmployeeAtStaffPanel() const;

    // The info board, then the at-work panel, then the staff panel.
    void Refresh();
    void SetAsSelected(StaffTileWidget* tile, bool isSelected);
    void DeselectEmployeeInWorkingPanel();
    void DeselectEmployeeInStaffPanel();
    // Selects the staff tile of the employee in the selected chair.
    void MatchSelectedInStaffWithSelectedAtWorking();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
};

}  // namespace salon::ui::menus::staff
