#pragma once

#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"

namespace salon::ui::framework {

class TabButtonWidget;

// The tabs of a menu, one selected at a time: a tab's click deselects every other tab (whether it was
// shown or not), and Select does the same once more after selecting.
class TabGroupWidget : public platform::Cloneable<TabGroupWidget, core::ui::BaseWidget> {
  public:
    // Clamps the index to the tabs (0 .. count - 1) and selects that tab; nothing without tabs.
    void Select(int index);

    const std::vector<platform::Ref<TabButtonWidget>>& tabs() const { return tabulationButtonWidgets_; }

    static constexpr std::string_view kTypeName = "TabGroupWidget";
    template <class V>
    void Describe(V& v) {
        v("_tabulationButtonWidgets", tabulationButtonWidgets_);
    }

  protected:
    // Each tab gets its position in the list as its index.
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void UnselectAllBut(int index);

    std::vector<platform::Ref<TabButtonWidget>> tabulationButtonWidgets_;
    std::vector<platform::SubscriptionSlot> tabClicks_;
};

}  // namespace salon::ui::framework
