/*
 * Gives the tabs their indices and listens to their clicks to keep the others unselected.
 * InitializeInternal must run before SubscribeToEventsInternal, because a tab's Initialize removes
 * all its listeners. A null entry is skipped but keeps its position, so the indices still match
 * the list.
 */
#include "salon/ui/framework/buttons/TabGroupWidget.h"

#include <algorithm>

#include "salon/ui/framework/buttons/TabButtonWidget.h"

namespace salon::ui::framework {

void TabGroupWidget::InitializeInternal() {
    for (std::size_t i = 0; i < tabulationButtonWidgets_.size(); ++i) {
        if (const auto tab = tabulationButtonWidgets_[i].Get()) tab->Initialize(static_cast<int>(i));
    }
}

void TabGroupWidget::DisposeInternal() {
    for (const auto& entry : tabulationButtonWidgets_) {
        if (const auto tab = entry.Get()) tab->Dispose();
    }
}

void TabGroupWidget::SubscribeToEventsInternal() {
    tabClicks_.clear();
    const auto self = platform::RefTo<TabGroupWidget>(*this);
    for (const auto& entry : tabulationButtonWidgets_) {
        const auto tab = entry.Get();
        if (!tab) continue;
        tabClicks_.emplace_back(tab->onClicked.AddListener([self](int index) {
            if (const auto group = self.Get()) group->UnselectAllBut(index);
        }));
    }
}

void TabGroupWidget::UnSubscribeToEventsInternal() { tabClicks_.clear(); }

void TabGroupWidget::Select(int index) {
    // An empty list would also give the clamp below an upper bound of -1, under its lower bound.
    // With 3 tabs, 7 becomes 2 and -4 becomes 0.
    if (tabulationButtonWidgets_.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(tabulationButtonWidgets_.size()) - 1);
    if (const auto tab = tabulationButtonWidgets_[index].Get()) tab->Select();
    // A tab that is already selected returns from Select without raising onClicked, so in that
    // case this call is what unselects the others.
    UnselectAllBut(index);
}

void TabGroupWidget::UnselectAllBut(int index) {
    for (std::size_t i = 0; i < tabulationButtonWidgets_.size(); ++i) {
        if (static_cast<int>(i) == index) continue;
        if (const auto tab = tabulationButtonWidgets_[i].Get()) tab->Unselect();
    }
}

}  // namespace salon::ui::framework
