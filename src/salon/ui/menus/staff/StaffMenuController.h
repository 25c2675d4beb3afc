#pragma once

#include <memory>
#include <optional>
#include <string>

#include "salon/rules/stories/IStorySystem.h"
#include "salon/ui/framework/IStaffMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/staff/IStaffMenuEventsListener.h"
#include "salon/ui/menus/staff/StaffMenu.h"

namespace platform {
class Localization;
}
namespace salon::rules {
class IEmployeesSystem;
class IGameplayEventsListener;
class StoryController;
}  // namespace salon::rules
namespace salon::ui::framework {
class ChoicePopupController;
}

namespace salon::ui::menus::staff {

// Opens the staff menu and turns its taps into assignments: a chair is selected, then an employee for it;
// after a confirmation the employees system moves, swaps or replaces employees. The tiles' availability keeps
// impossible choices out, so nothing is checked again here.
class StaffMenuController : public framework::MenuController<StaffMenu>,
                            public framework::IStaffMenuController,
                            public IStaffMenuEventsListener {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kSwapTitle = "UI_STAFF_SWAP_TITLE";
    static constexpr const char* kSwapInfo = "UI_STAFF_SWAP_INFO";
    static constexpr const char* kNo = "UI_NO";
    static constexpr const char* kYes = "UI_YES";

    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<rules::IStorySystem> stories;
        std::shared_ptr<rules::IEmployeesSystem> employees;
        std::shared_ptr<framework::ChoicePopupController> choicePopup;
        std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    void Show() override { (void)ShowMenu(); }
    void RefreshWhenVisible() override;

    void OnEmptySlotClicked(StaffTileWidget& tile) override;
    void OnLockedSlotClicked(StaffTileWidget& tile) override;
    void OnUnlockedSlotClicked(StaffTileWidget& tile) override;
    void OnNextWorkArea() override;

    // The selected staff tile's stories in ascending id order; none without a selected staff tile.
    [[nodiscard]] std::optional<rules::IStorySystem::StoryList> GetEmployeeStoriesSortedByID() const;
    // The first of those not played yet.
    [[nodiscard]] std::shared_ptr<rules::StoryController> GetNextStoryToPlay() const;

  private:
    [[nodiscard]] bool IsSelectedAtWorkTile(const StaffTileWidget& tile) const;
    void DeselectAtWorkingPanelTile(StaffTileWidget& tile);
    void CheckOpenSwapPopup(StaffTileWidget& tile);
    void OpenSwapPopup(StaffTileWidget& employeeToAssign);
    void OnSwapConfirmed(const platform::Ref<StaffTileWidget>& employeeToAssign);
    [[nodiscard]] std::string Text(const char* key) const;

    Services services_;
};

}  // namespace salon::ui::menus::staff
