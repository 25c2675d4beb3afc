/*
 * Shows a list of employees as pooled tiles and tracks which one is selected. Refresh returns the
 * current tiles to the pool, spawns one for each entry of GetEmployees and then redraws them, so a
 * subclass changes the content by overriding that one method. The pool exists only between
 * InitializeInternal and DisposeInternal; outside that span a refresh spawns nothing. Selection is
 * kept both as a tile reference and as an index.
 */
#include "salon/ui/menus/staff/StaffDisplayerWidget.h"

#include "modules/city/Primary/ICitySystem.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"

namespace salon::ui::menus::staff {

void StaffDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.handle(), container.TryResolve<modules::city::Primary::ICitySystem>(),
                   container.TryResolve<rules::IEmployeesSystem>());
}

void StaffDisplayerWidget::InjectServices(platform::ContainerHandle container,
                                          std::shared_ptr<modules::city::Primary::ICitySystem> cities,
                                          std::shared_ptr<rules::IEmployeesSystem> employees) {
    container_ = std::move(container);
    cities_ = std::move(cities);
    employees_ = std::move(employees);
}

void StaffDisplayerWidget::InitializeInternal() {
    staffTilesPool_ = std::make_shared<core::pools::InternalPool<StaffTileWidget>>(
        staffTileWidgetBlueprint, staffTilesParent, kPoolSize, container_);
    staffTiles_.clear();
}

void StaffDisplayerWidget::DisposeInternal() {
    // Live tiles are disposed while the pool still exists, and the pool goes last.
    for (const auto& tile : staffTiles_)
        if (const auto live = tile.Get()) live->Dispose();
    staffTiles_.clear();
    selectedStaffTile_ = {};
    if (staffTilesPool_) staffTilesPool_->Dispose();
    staffTilesPool_.reset();
}

StaffDisplayerWidget::EmployeeList StaffDisplayerWidget::GetEmployees() const {
    return employees_ ? employees_->Employees() : EmployeeList{};
}

void StaffDisplayerWidget::Refresh() {
    SpawnStaffTiles();
    RefreshTiles();
}

void StaffDisplayerWidget::SpawnStaffTiles() {
    if (!staffTilesPool_) return;
    // The pool hands out its first free tile, so the same tiles come back in the same order and the
    // selection stays where it was.
    for (const auto& tile : staffTiles_) staffTilesPool_->Despawn(tile);
    staffTiles_.clear();
    const auto parent = staffTilesParent.Get();
    // GetEmployees returns by value, so moving entries into the tiles empties only this temporary
    // list. An entry may be null, as a subclass can use it for an empty place.
    for (auto& employee : GetEmployees()) {
        const auto tile = staffTilesPool_->Spawn();
        const auto live = tile.Get();
        if (!live) continue;
        live->gameObject()->SetActive(true);
        if (parent) live->gameObject()->SetParent(parent, false);
        live->Initialize(std::move(employee), isTileFromWorkingPanel_);
        staffTiles_.push_back(tile);
    }
}

void StaffDisplayerWidget::RefreshTiles() {
    for (const auto& tile : staffTiles_)
        if (const auto live = tile.Get()) live->Refresh();
}

void StaffDisplayerWidget::SetAsSelected(StaffTileWidget& tile, bool isSelected) {
    // A locked tile can be neither selected nor deselected, and the current selection stays
    // untouched.
    if (tile.TileState() == StaffTileWidget::eStaffTileState::Locked) return;
    // The old selection is cleared first so that at most one tile is marked. If it is the same
    // tile, its flag is simply set again below.
    if (const auto selected = selectedStaffTile_.Get()) {
        selected->IsSelected = false;
        selected->Refresh();
    }
    tile.IsSelected = isSelected;
    tile.Refresh();
    selectedStaffTile_ =
        isSelected ? platform::RefTo<StaffTileWidget>(tile) : platform::Ref<StaffTileWidget>();
    // Deselecting keeps lastSelectedIndex_, so LastSelectedStaffTile can still find that place.
    if (!isSelected) return;
    for (std::size_t i = 0; i < staffTiles_.size(); ++i)
        if (staffTiles_[i].Get() == &tile) lastSelectedIndex_ = static_cast<int>(i);
}

StaffTileWidget* StaffDisplayerWidget::LastSelectedStaffTile() const {
    // A negative index turns into a huge unsigned value, so the single bounds check covers it as
    // well as a list that has become shorter.
    const auto index = static_cast<std::size_t>(lastSelectedIndex_);
    return index < staffTiles_.size() ? staffTiles_[index].Get() : nullptr;
}

}  // namespace salon::ui::menus::staff
