#pragma once

#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/UiEvent.h"

namespace salon::ui::menus::upgrades {

// The previous and next buttons between the upgradeable zones: each asks for the index beside the current
// one, and shows only while there is a zone on its side.
class UpgradeablesNavigationWidget
    : public platform::Cloneable<UpgradeablesNavigationWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeablesNavigationWidget";
    template <class V>
    void Describe(V& v) {
        v("_previousButton", previousButton);
        v("_nextButton", nextButton);
    }

    platform::Ref<core::ui::ButtonBase> previousButton;
    platform::Ref<core::ui::ButtonBase> nextButton;
    // The wanted zone index.
    platform::ui::UiEvent<int> onChange;

    int UpgradeablesCount = 0;
    int CurrentUpgradeableIndex = -1;

    UpgradeablesNavigationWidget() = default;
    UpgradeablesNavigationWidget(const UpgradeablesNavigationWidget& other)
        : Cloneable(other), previousButton(other.previousButton), nextButton(other.nextButton) {}

    void SetData(int count, int index);
    void Refresh();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    platform::SubscriptionSlot previousClick_;
    platform::SubscriptionSlot nextClick_;
};

}  // namespace salon::ui::menus::upgrades
