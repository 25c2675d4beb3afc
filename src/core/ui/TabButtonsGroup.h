#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/UiEvent.h"

namespace core::ui {

class TabButton;

// Tab buttons below it of which one is selected at a time. Selecting a tab deselects the others and
// blocks them for 0.2 s. Inert until a screen initialises it.
class TabButtonsGroup : public platform::Cloneable<TabButtonsGroup> {
  public:
    using Event = platform::ui::UiEvent<int>;
    static constexpr float kSwitchBlock = 0.2f;

    Event onTabSelected;
    int SelectedTabButtonIndex = 0;

    // Collects every tab below the group (inactive ones included), initialises each and selects the first.
    void Initialize();
    void Dispose();
    // Out-of-range indices are ignored.
    void Select(int index);
    // -1 when absent.
    int FindIndex(const TabButton& tabButton) const;

    const std::vector<platform::Ref<TabButton>>& buttons() const { return buttons_; }
    static constexpr std::string_view kTypeName = "TabButtonsGroup";

  private:
    void OnTabSelected(TabButton& tab);

    std::vector<platform::Ref<TabButton>> buttons_;
    std::vector<platform::SubscriptionSlot> tabSelections_;
};

}  // namespace core::ui
