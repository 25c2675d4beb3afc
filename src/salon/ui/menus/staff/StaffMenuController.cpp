/*
 * Turns tile clicks into selections and, after a confirming popup, into changes of who works
 * where. A chair has to be selected before a click on an employee can lead to a swap question; the
 * answer arrives later through callbacks, and OnSwapConfirmed then reads the chair selected at
 * that moment. Changes go to the employees system first and are made visible by deselecting the
 * chair and refreshing the menu. The controller also picks the next story for the selected
 * employee, which the info board shows.
 */
#include "salon/ui/menus/staff/StaffMenuController.h"

#include <algorithm>
#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/zones/ZonesCoreExtension.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"

namespace salon::ui::menus::staff {

void StaffMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices({.stories = container.TryResolve<rules::IStorySystem>(),
                    .employees = container.TryResolve<rules::IEmployeesSystem>(),
                    .choicePopup = container.TryResolve<framework::ChoicePopupController>(),
                    .gameplayEvents = container.TryResolve<rules::IGameplayEventsListener>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

std::string StaffMenuController::Text(const char* key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
}

void StaffMenuController::RefreshWhenVisible() {
    const auto view = menu.Get();
    if (view && view->IsVisible) view->Refresh();
}

bool StaffMenuController::IsSelectedAtWorkTile(const StaffTileWidget& tile) const {
    const auto view = menu.Get();
    // Compares addresses, so it means this very tile and not another one that shows the same
    // employee.
    return tile.IsTileFromWorkingPanel && view && view->SelectedEmployeeAtWorkingPanel() == &tile;
}

void StaffMenuController::OnEmptySlotClicked(StaffTileWidget& tile) {
    if (services_.gameplayEvents) services_.gameplayEvents->OnSpotSelected();
    // A second click on the selected chair works as a toggle and deselects it.
    if (IsSelectedAtWorkTile(tile)) {
        DeselectAtWorkingPanelTile(tile);
        return;
    }
    const auto view = menu.Get();
    if (!view) return;
    view->SetAsSelected(&tile, true);
    // Selecting the chair comes first, then the staff selection is dropped, which leaves the board
    // with an empty chair and no employee and so with its assign content.
    view->DeselectEmployeeInStaffPanel();
}

void StaffMenuController::OnLockedSlotClicked(StaffTileWidget& tile) {
    // The panel refuses to select a locked tile, but the call still redraws the other panel and
    // the board.
    if (const auto view = menu.Get()) view->SetAsSelected(&tile, true);
}

void StaffMenuController::OnUnlockedSlotClicked(StaffTileWidget& tile) {
    if (services_.gameplayEvents) services_.gameplayEvents->OnStaffSelected();
    if (IsSelectedAtWorkTile(tile)) {
        DeselectAtWorkingPanelTile(tile);
        return;
    }
    // Asked before the selection, while the chair the employee may be meant for is still known. A
    // tile of the working panel passes through without effect.
    CheckOpenSwapPopup(tile);
    if (const auto view = menu.Get()) view->SetAsSelected(&tile, true);
}

void StaffMenuController::OnNextWorkArea() {
    const auto view = menu.Get();
    const auto atWork = view ? view->staffAtWorkDisplayerWidget.Get() : nullptr;
    if (!atWork) return;
    atWork->SetWorkArea(rules::ZonesCoreExtension::Next(atWork->WorkArea()));
    // The selected chair belonged to the area just left, so it is dropped before the panels are
    // rebuilt for the new one.
    view->DeselectEmployeeInWorkingPanel();
    view->Refresh();
}

void StaffMenuController::DeselectAtWorkingPanelTile(StaffTileWidget& tile) {
    const auto view = menu.Get();
    if (!view) return;
    view->DeselectEmployeeInWorkingPanel();
    view->Refresh();
    // Selecting an empty chair had cleared the staff selection, so leaving it brings back the last
    // selected staff tile. A null tile is ignored by SetAsSelected.
    if (tile.TileState() != StaffTileWidget::eStaffTileState::Empty) return;
    if (const auto staff = view->staffDisplayerWidget.Get())
        view->SetAsSelected(staff->LastSelectedStaffTile(), true);
}

void StaffMenuController::CheckOpenSwapPopup(StaffTileWidget& tile) {
    const auto view = menu.Get();
    if (tile.IsTileFromWorkingPanel || !view || !view->SelectedEmployeeAtWorkingPanel()) return;
    // The employee already sits in the selected chair. There is nothing to swap, so the chair is
    // just deselected.
    if (tile.IsEmployeeSelectedInWorkingPanel()) {
        view->DeselectEmployeeInWorkingPanel();
        return;
    }
    OpenSwapPopup(tile);
}

void StaffMenuController::OpenSwapPopup(StaffTileWidget& employeeToAssign) {
    if (!services_.choicePopup) return;
    // The tile is held as a Ref: the popup answers after its hide animation, when the tile may be gone.
    const auto tile = platform::RefTo<StaffTileWidget>(employeeToAssign);
    // Weak, so a waiting popup does not keep the controller alive. shared_from_this requires that
    // the controller is owned by a shared pointer.
    const auto self = std::weak_ptr(std::static_pointer_cast<StaffMenuController>(shared_from_this()));
    (void)services_.choicePopup->ShowMenu(
        {.title = Text(kSwapTitle),
         .message = Text(kSwapInfo),
         .rejectButtonText = Text(kNo),
         .acceptButtonText = Text(kYes),
         .showCloseButton = false,
         .showIcon = true,
         .iconSprite = employeeToAssign.PortraitIconSprite(),
         .showIconBackground = true,
         .iconBackgroundSprite = {}},
        [self, tile] {
            if (const auto controller = self.lock()) controller->OnSwapConfirmed(tile);
        },
        [self] {
            const auto controller = self.lock();
            const auto view = controller ? controller->menu.Get() : nullptr;
            // Rejecting changes no assignment and only gives up the chair.
            if (view) view->DeselectEmployeeInWorkingPanel();
        });
}

// Handles three cases. An employee at work moves to a free chair or trades places with the one
// sitting there; an employee not at work is activated, replacing the one in the chair if there is
// one. For a trade within one area only the priorities are exchanged: 0 and 2 become 2 and 0.
void StaffMenuController::OnSwapConfirmed(const platform::Ref<StaffTileWidget>& employeeToAssign) {
    const auto view = menu.Get();
    const auto chosen = employeeToAssign.Get();
    const auto atWork = view ? view->staffAtWorkDisplayerWidget.Get() : nullptr;
    const auto employees = services_.employees;
    if (!view || !chosen || !atWork || !employees || !chosen->EmployeeStaticModel) return;
    StaffTileWidget* chair = view->SelectedEmployeeAtWorkingPanel();
    const rules::eWorkAreaType area = atWork->WorkArea();
    // No selected chair counts as an empty one, so the employee simply joins the area shown.
    const bool chairEmpty = !chair || chair->TileState() == StaffTileWidget::eStaffTileState::Empty;
    const auto chairEmployee = chairEmpty ? nullptr : chair->EmployeeController();
    if (chosen->IsAtWork()) {
        const auto chosenEmployee = chosen->EmployeeController();
        if (!chairEmployee) {
            employees->ChangeWorkingAreaToWorkingEmployee(*chosenEmployee, area);
            chosenEmployee->EmployeeModel().Priority = employees->GetNextFreePriorityForWorkArea(area);
        } else {
            // Read before the moves below, which need the old area of the chosen employee as the
            // target for the other one.
            const rules::eWorkAreaType chosenArea = chosenEmployee->EmployeeModel().WorkArea;
            if (area != chosenArea) {
                employees->ChangeWorkingAreaToWorkingEmployee(*chairEmployee, chosenArea);
                employees->ChangeWorkingAreaToWorkingEmployee(*chosenEmployee, area);
            }
            std::swap(chairEmployee->EmployeeModel().Priority, chosenEmployee->EmployeeModel().Priority);
        }
    } else {
        // The employee in the chair leaves first, so that the area has given up that place when
        // the new one is activated.
        if (chairEmployee) employees->DeactivateEmployee(*chairEmployee);
        (void)employees->ActivateEmployee(chosen->EmployeeStaticModel->id, area);
    }
    view->DeselectEmployeeInWorkingPanel();
    view->Refresh();
}

// Gives nullopt when there is no selected employee or no story system, and an empty list when the
// employee has no stories. The list sorted here is a local copy.
std::optional<rules::IStorySystem::StoryList> StaffMenuController::GetEmployeeStoriesSortedByID() const {
    const auto view = menu.Get();
    const auto selected = view ? view->SelectedEmployeeAtStaffPanel() : nullptr;
    if (!selected || !selected->EmployeeStaticModel || !services_.stories) return std::nullopt;
    auto stories = services_.stories->GetStoriesForEmployee(selected->EmployeeStaticModel->id);
    std::ranges::stable_sort(stories, [](const auto& left, const auto& right) {
        return left->StaticModel().id < right->StaticModel().id;
    });
    return stories;
}

std::shared_ptr<rules::StoryController> StaffMenuController::GetNextStoryToPlay() const {
    const auto stories = GetEmployeeStoriesSortedByID();
    if (!stories) return nullptr;
    // Takes the first unplayed story in id order, even if a later one has been played: with
    // played, unplayed, played it returns the second.
    for (const auto& story : *stories)
        if (story && !story->IsPlayed()) return story;
    return nullptr;
}

}  // namespace salon::ui::menus::staff
