/*
 * Keeps a row of tabs exclusive and reports which one is selected. Initialize collects the tabs,
 * hooks a listener to each and selects the first. A selection, whether by click or by index, comes
 * back through the tab's own event to OnTabSelected, which deselects and briefly blocks the
 * others, then stores and announces the index. Until Initialize has run the list is empty and
 * Select does nothing.
 */
#include "core/ui/TabButtonsGroup.h"

#include "core/ui/TabButton.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"

namespace core::ui {

void TabButtonsGroup::Initialize() {
    buttons_ = GetComponentsInChildren<TabButton>(true);
    onTabSelected.RemoveAllListeners();
    tabSelections_.clear();
    const auto self = platform::RefTo<TabButtonsGroup>(*this);
    for (const auto& button : buttons_) {
        const auto tab = button.Get();
        if (!tab) continue;
        // Must precede AddListener, because a tab's initialisation clears its listeners.
        tab->Initialize();
        tabSelections_.emplace_back(tab->onSelected.AddListener([self](TabButton& selected) {
            if (const auto group = self.Get()) group->OnTabSelected(selected);
        }));
    }
    // Comes after the loop so that the group already hears the first tab. Outside listeners were
    // cleared above, so one added after Initialize misses this first report and has to read the
    // stored index.
    Select(0);
}

void TabButtonsGroup::Dispose() {
    for (const auto& button : buttons_) {
        if (const auto tab = button.Get()) tab->Dispose();
    }
}

void TabButtonsGroup::Select(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    if (const auto tab = buttons_[index].Get()) tab->Select();
}

int TabButtonsGroup::FindIndex(const TabButton& tabButton) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].Get() == &tabButton) return static_cast<int>(i);
    }
    return -1;
}

void TabButtonsGroup::OnTabSelected(TabButton& tab) {
    if (auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr) {
        auto sequence = tweens->CreateSequence();
        const platform::Ref<TabButton> selected = platform::RefTo<TabButton>(tab);
        // The handles are copied into the callbacks, which therefore do not reach back into the
        // group when they run later.
        auto others = [buttons = buttons_, selected](auto&& action) {
            for (const auto& button : buttons) {
                const auto other = button.Get();
                if (other && other != selected.Get()) action(*other);
            }
        };
        sequence->AppendCallback([others] {
            others([](TabButton& other) {
                other.SetInteractable(false);
                // Going from tab 0 to tab 2 of three, both 0 and 1 are blocked but only 0 plays
                // its deselect animation.
                if (other.IsSelected) other.Deselect();
            });
        });
        sequence->AppendInterval(kSwitchBlock);
        sequence->AppendCallback([others] { others([](TabButton& other) { other.SetInteractable(true); }); });
    }
    SelectedTabButtonIndex = FindIndex(tab);
    // The index is stored first, so listeners can read it from the group; a tab outside the list
    // stores -1 and raises no event.
    if (SelectedTabButtonIndex != -1) onTabSelected.Invoke(SelectedTabButtonIndex);
}

}  // namespace core::ui
