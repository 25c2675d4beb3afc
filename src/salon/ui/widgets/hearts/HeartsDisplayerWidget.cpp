/*
 * Builds a row of pooled hearts for an employee's level and counts those still to be earned.
 * Inject must precede initialisation, which hands the container to the pool. Each refresh returns
 * the old hearts to the pool, then spawns, places and fills new ones from the table row chosen by
 * level.
 */
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/ui/RectTransform.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::ui::widgets {

void HeartsDisplayerWidget::Inject(platform::DiContainer& container) {
    container_ = container.handle();
    employeesSystem_ = container.TryResolve<rules::IEmployeesSystem>();
}

void HeartsDisplayerWidget::InitializeInternal() {
    heartsPool_ = std::make_unique<core::pools::InternalPool<HeartWidget>>(heartWidgetBlueprint, heartsParent,
                                                                           kPooledHearts, container_);
}

void HeartsDisplayerWidget::DisposeInternal() {
    // The references are dropped before the pool that supplied them is disposed.
    hearts_.clear();
    if (heartsPool_) heartsPool_->Dispose();
    heartsPool_.reset();
}

// The hearts side by side, centred in the row.
void HeartsDisplayerWidget::PlaceInRow(HeartWidget& heart, int index, int count) {
    // With 4 hearts 50 wide, the offsets from the centre are -75, -25, 25 and 75.
    const auto object = heart.gameObject();
    const auto rect = object ? object->GetComponent<platform::ui::RectTransform>()
                             : platform::Ref<platform::ui::RectTransform>();
    if (auto* live = rect.Get())
        live->anchoredPosition = {
            (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * live->sizeDelta.x, 0.0f};
}

void HeartsDisplayerWidget::Refresh(const std::string& employeeStaticID) {
    employeeStaticID_ = employeeStaticID;
    Refresh(employeesSystem_ ? employeesSystem_->GetEmployeeLevel(employeeStaticID) : 0);
}

void HeartsDisplayerWidget::DespawnHearts() {
    if (heartsPool_)
        for (const auto& heart : hearts_) heartsPool_->Despawn(heart);
    hearts_.clear();
}

void HeartsDisplayerWidget::Refresh(int employeeLevel) {
    employeeLevel_ = employeeLevel;
    // Runs ahead of the early return, so switching to the main character empties the row.
    DespawnHearts();
    heartsToComplete_ = 0;
    if (IsMainCharacter() || heartsInfoByLevel.empty() || !heartsPool_) return;
    const int last = static_cast<int>(heartsInfoByLevel.size()) - 1;
    // Levels outside the table use its nearest row: with 5 rows, level 7 reads row 4.
    const HeartInfo& info = heartsInfoByLevel[static_cast<std::size_t>(std::clamp(employeeLevel, 0, last))];
    for (int i = 0; i < info.heartsAmount; ++i) {
        const auto heart = heartsPool_->Spawn();
        auto* live = heart.Get();
        if (!live) continue;
        live->Initialize(info.firstHeartLevel + i, info.heartColor);
        PlaceInRow(*live, i, info.heartsAmount);
        hearts_.push_back(heart);
    }
    for (const auto& heart : hearts_) {
        auto* live = heart.Get();
        if (!live) continue;
        live->Refresh(employeeLevel_);
        // For hearts of levels 3, 4 and 5 and an employee at level 4, two are filled and the count
        // ends at 1.
        if (!live->IsCompleted()) ++heartsToComplete_;
    }
}

}  // namespace salon::ui::widgets
