/*
 * Ties the chair panel, the staff panel and the info board together. Selections go through
 * SetAsSelected, which changes one panel, redraws the tiles of the other and finally refreshes the
 * board, since the board reads both selections. Selecting a chair also carries over to the staff
 * tile of the employee in it. Each of the three widgets is optional and is skipped when its Ref is
 * empty.
 */
#include "salon/ui/menus/staff/StaffMenu.h"

namespace salon::ui::menus::staff {

StaffTileWidget* StaffMenu::SelectedEmployeeAtWorkingPanel() const {
    const auto panel = staffAtWorkDisplayerWidget.Get();
    return panel ? panel->SelectedStaffTile() : nullptr;
}

StaffTileWidget* StaffMenu::SelectedEmployeeAtStaffPanel() const {
    const auto panel = staffDisplayerWidget.Get();
    return panel ? panel->SelectedStaffTile() : nullptr;
}

void StaffMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto board = staffInfoBoardWidget.Get()) board->Initialize();
    if (const auto panel = staffAtWorkDisplayerWidget.Get()) panel->Initialize();
    if (const auto panel = staffDisplayerWidget.Get()) panel->Initialize();
}

void StaffMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto board = staffInfoBoardWidget.Get()) board->Dispose();
    if (const auto panel = staffAtWorkDisplayerWidget.Get()) panel->Dispose();
    if (const auto panel = staffDisplayerWidget.Get()) panel->Dispose();
}

void StaffMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    // Only the chair panel is forwarded to: the board and the staff panel override their event
    // hooks with empty bodies.
    if (const auto panel = staffAtWorkDisplayerWidget.Get()) panel->SubscribeToEvents();
}

void StaffMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    if (const auto panel = staffAtWorkDisplayerWidget.Get()) panel->UnSubscribeToEvents();
}

void StaffMenu::Refresh() {
    if (const auto board = staffInfoBoardWidget.Get()) board->Refresh();
    if (const auto panel = staffAtWorkDisplayerWidget.Get()) panel->Refresh();
    if (const auto panel = staffDisplayerWidget.Get()) panel->Refresh();
}

void StaffMenu::SetAsSelected(StaffTileWidget* tile, bool isSelected) {
    if (!tile) return;
    const auto atWork = staffAtWorkDisplayerWidget.Get();
    const auto staff = staffDisplayerWidget.Get();
    if (tile->IsTileFromWorkingPanel) {
        if (atWork) atWork->SetAsSelected(*tile, isSelected);
        if (staff) staff->RefreshTiles();
        // Leads back into SetAsSelected with a staff tile. That call takes the other branch, which
        // does no matching, so the recursion ends after one step.
        MatchSelectedInStaffWithSelectedAtWorking();
    } else {
        if (staff) staff->SetAsSelected(*tile, isSelected);
        if (atWork) atWork->RefreshTiles();
    }
    if (const auto board = staffInfoBoardWidget.Get()) board->Refresh();
}

void StaffMenu::DeselectEmployeeInWorkingPanel() {
    if (auto* selected = SelectedEmployeeAtWorkingPanel()) SetAsSelected(selected, false);
}

void StaffMenu::DeselectEmployeeInStaffPanel() {
    if (auto* selected = SelectedEmployeeAtStaffPanel()) SetAsSelected(selected, false);
}

void StaffMenu::MatchSelectedInStaffWithSelectedAtWorking() {
    const auto staff = staffDisplayerWidget.Get();
    // Without a selected chair there is nothing to match, and the staff selection stays as it is.
    // The same holds when no tile matches, as with an empty chair.
    if (!staff || !SelectedEmployeeAtWorkingPanel()) return;
    for (const auto& tile : staff->StaffTiles()) {
        const auto live = tile.Get();
        if (live && live->IsEmployeeSelectedInWorkingPanel()) {
            SetAsSelected(live, true);
            return;
        }
    }
}

void StaffMenu::PreShow() {
    VeskoMenu::PreShow();
    if (const auto panel = staffAtWorkDisplayerWidget.Get())
        panel->SetWorkArea(rules::eWorkAreaType::ZezuvIder);
    // Has to follow SetWorkArea and precede the selection below, because it builds the tiles for
    // the area and fills StaffTiles.
    Refresh();
    if (const auto staff = staffDisplayerWidget.Get(); staff && !staff->StaffTiles().empty())
        SetAsSelected(staff->StaffTiles().front().Get(), true);
    // Runs last, so the employee of a selected chair wins over the first tile.
    MatchSelectedInStaffWithSelectedAtWorking();
}

void StaffMenu::PostHide() {
    VeskoMenu::PostHide();
    // Drops the chair so that a staff click after the next opening does not ask about a swap for
    // it.
    DeselectEmployeeInWorkingPanel();
}

}  // namespace salon::ui::menus::staff
