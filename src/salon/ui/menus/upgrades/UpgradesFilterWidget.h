#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/UiEvent.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/ui/menus/upgrades/UpgradesFilterButton.h"

namespace salon::rules {
class IGameplayEventsListener;
}

namespace salon::ui::menus::upgrades {

// The hair and beard filter of a cutting chair's upgrade list: one of its two tabs is active; a press on
// either reports its type, and the beards tab also tells the gameplay listener.
class UpgradesFilterWidget : public platform::Cloneable<UpgradesFilterWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradesFilterWidget";
    template <class V>
    void Describe(V& v) {
        v("_haircutsFilterButton", haircutsFilterButton);
        v("_beardsFilterButton", beardsFilterButton);
    }

    platform::Ref<UpgradesFilterButton> haircutsFilterButton;
    platform::Ref<UpgradesFilterButton> beardsFilterButton;
    platform::ui::UiEvent<rules::eUpgradeSystemType> onFiltered;

    rules::eUpgradeSystemType FilteredType = rules::eUpgradeSystemType::Hair;

    UpgradesFilterWidget() = default;
    UpgradesFilterWidget(const UpgradesFilterWidget& other)
        : Cloneable(other),
          haircutsFilterButton(other.haircutsFilterButton),
          beardsFilterButton(other.beardsFilterButton) {}

    void Inject(platform::DiContainer& container) override;
    void InjectGameplayEvents(platform::Ref<rules::IGameplayEventsListener> listener) {
        gameplayEvents_ = std::move(listener);
    }

    // Back to hair, without an event.
    void ResetFilter();

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void Select(rules::eUpgradeSystemType type);
    platform::Ref<rules::IGameplayEventsListener> gameplayEvents_;
    platform::SubscriptionSlot haircutsClick_;
    platform::SubscriptionSlot beardsClick_;
};

}  // namespace salon::ui::menus::upgrades
