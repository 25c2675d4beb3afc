/*
 * Builds the level models once and serves them to the list view as its data source. The list calls
 * back for the count, the row size and the row for an index.
 */
#include "framework_extras/template_ui/LevelMenu.h"

#include <string>

#include "core/pools/PoolInjection.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::template_ui {

void LevelMenu::Inject(platform::DiContainer& container) { container_ = container.handle(); }

void LevelMenu::InitializeInternal() {
    if (hasLevels_) return;
    hasLevels_ = true;
    const auto list = levelList_.Get();
    if (list) list->SetDataSource(platform::RefTo<platform::Component>(*this));
    levels_.reserve(kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) {
        auto level = std::make_shared<LevelData>();
        level->text = "Level " + std::to_string(i);
        levels_.push_back(std::move(level));
    }
    // Last, because GetNumberOfCells answers from levels_, which is full only now.
    if (list) list->ReloadData(0);
}

int LevelMenu::GetNumberOfCells(platform::ui::ListView&) { return static_cast<int>(levels_.size()); }

float LevelMenu::GetCellViewSize(platform::ui::ListView&, int) { return kCellSize; }

platform::Ref<platform::Component> LevelMenu::GetCellView(platform::ui::ListView& list, int dataIndex, int) {
    const auto blueprint = levelCellViewBlueprint_.Get();
    // Valid indices run from 0 to levels_.size() - 1, thus 0 to 999 once filled; -1 or 1000 gets
    // an empty reference.
    if (!blueprint || dataIndex < 0 || dataIndex >= static_cast<int>(levels_.size())) return {};
    // The container goes along because a row takes its kernel through Inject.
    const auto cell = list.GetCellView(*blueprint, core::pools::InjectCallback(container_)).Get();
    if (!cell) return {};
    cell->UpdateView(levels_[dataIndex]);
    return platform::RefTo<platform::Component>(*cell);
}

}  // namespace framework_extras::template_ui
