/*
 * Feeds the base class's tile list with one work area's staff and empty chairs, and keeps the area
 * labels and the next-area button in step with it. GetEmployees is the hook: the base Refresh
 * calls it and spawns a tile for each entry, null ones included. SetWorkArea updates only the
 * labels and the button, so a caller that changes area must also call Refresh to change the tiles.
 * A click on the button goes to the menu's listener, which decides what to do.
 */
#include "salon/ui/menus/staff/StaffAtWorkDisplayerWidget.h"

#include <algorithm>
#include <cctype>

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/employees/EmployeesCity.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/zones/ZonesCoreExtension.h"
#include "salon/ui/menus/staff/IStaffMenuEventsListener.h"

namespace salon::ui::menus::staff {

namespace {

// "ZezuvIder" gives "ZEZUVIDER".
std::string UpperName(rules::eWorkAreaType area) {
    for (const auto& [value, name] : JsonEnumNames(area)) {
        if (value != area) continue;
        // Works on a copy, since the name table must stay as it is. The lambda takes unsigned char
        // because toupper is undefined for negative char values.
        std::string upper(name);
        std::ranges::transform(upper, upper.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return upper;
    }
    return {};
}

}  // namespace

void StaffAtWorkDisplayerWidget::Inject(platform::DiContainer& container) {
    StaffDisplayerWidget::Inject(container);
    InjectAtWorkServices(container.TryResolve<game::time::ReceptionService>(),
                         container.TryResolve<IStaffMenuEventsListener>(),
                         container.TryResolve<platform::Localization>());
}

void StaffAtWorkDisplayerWidget::InjectAtWorkServices(
    std::shared_ptr<game::time::ReceptionService> receptions,
    std::shared_ptr<IStaffMenuEventsListener> eventsListener,
    std::shared_ptr<platform::Localization> localization) {
    receptions_ = std::move(receptions);
    eventsListener_ = std::move(eventsListener);
    localization_ = std::move(localization);
}

void StaffAtWorkDisplayerWidget::InitializeInternal() {
    StaffDisplayerWidget::InitializeInternal();
    // The base class passes this flag to each tile it initializes, so it must be set before the
    // first Refresh.
    isTileFromWorkingPanel_ = true;
    if (const auto button = nextAreaButton.Get()) button->Initialize();
}

void StaffAtWorkDisplayerWidget::DisposeInternal() {
    // The click is dropped before the button it belongs to is disposed.
    nextAreaClick_.Unsubscribe();
    StaffDisplayerWidget::DisposeInternal();
    if (const auto button = nextAreaButton.Get()) button->Dispose();
}

void StaffAtWorkDisplayerWidget::SubscribeToEventsInternal() {
    // Dropping any earlier subscription first keeps a repeated call from leaving two listeners,
    // which would move two areas on one click.
    nextAreaClick_.Unsubscribe();
    const auto button = nextAreaButton.Get();
    if (!button) return;
    // The listener is the controller, which reaches this panel through its view: held weakly here.
    nextAreaClick_ = button->onClick.AddListener([listener = std::weak_ptr(eventsListener_)] {
        if (const auto live = listener.lock()) live->OnNextWorkArea();
    });
}

StaffDisplayerWidget::EmployeeList StaffAtWorkDisplayerWidget::GetEmployees() const {
    EmployeeList entries;
    if (!employees_) return entries;
    const auto& byArea = employees_->WorkingEmployeesByArea();
    if (const auto area = byArea.find(workArea_); area != byArea.end()) {
        // A copy is sorted, so the employee system's own list keeps its order. Lower Priority
        // values come first, and the stable sort keeps equal ones in their original order, so
        // tiles don't swap places between refreshes.
        auto working = area->second;
        std::ranges::stable_sort(working, [](const auto& left, const auto& right) {
            return left->EmployeeModel().Priority < right->EmployeeModel().Priority;
        });
        for (const auto& employee : working) entries.push_back(employee->veskoModel().staticModel);
    }
    const auto city = game::employees::CurrentSalonCity(cities_.get());
    // Null entries stand for empty chairs: capacity 4 with 2 workers adds two. Workers beyond the
    // capacity are kept, so 3 workers with capacity 2 still give three entries. Without a city no
    // chairs are added.
    const int capacity = city ? city->GetCapacityInArea(workArea_) : 0;
    while (static_cast<int>(entries.size()) < capacity) entries.push_back(nullptr);
    return entries;
}

void StaffAtWorkDisplayerWidget::SetWorkArea(rules::eWorkAreaType workArea) {
    workArea_ = workArea;
    RefreshWorkArea();
}

// Builds the key from the enum's name, so renaming an area in the name table also changes the key
// looked up. Without localization the key itself is shown.
std::string StaffAtWorkDisplayerWidget::AreaName(rules::eWorkAreaType area) const {
    const std::string key = "UI_" + UpperName(area);
    return localization_ ? localization_->Get(key, kSheet) : key;
}

void StaffAtWorkDisplayerWidget::RefreshWorkArea() {
    if (const auto label = atWorkLabel.Get()) {
        label->text = localization_ ? localization_->FormatWith(kAtWorkKey, kSheet, AreaName(workArea_))
                                    : std::string(kAtWorkKey);
    }
    const auto next = rules::ZonesCoreExtension::Next(workArea_);
    // Next giving back the same area means there is nowhere to go. The button also needs the
    // reception service and an entry for that area.
    const bool shown = next != workArea_ && receptions_ && receptions_->ReceptionByAreas.contains(next);
    if (shown) {
        // The label is written only when the button is to be shown; otherwise it keeps its old
        // text.
        if (const auto label = nextWorkAreaLabel.Get()) label->text = AreaName(next);
    }
    if (const auto button = nextAreaButton.Get()) button->gameObject()->SetActive(shown);
}

}  // namespace salon::ui::menus::staff
