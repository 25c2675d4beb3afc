#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/IUpgradesMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/upgrades/IUpgradesMenuEventsListener.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::save {
class ISaveService;
}
namespace salon::game::root {
class GameSystem;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::ui::menus::upgrades {

// Opens the upgrades menu on a zone, buys upgrade levels for it and saves the game once when the menu
// closes after a purchase (never while a cut-scene runs).
class UpgradesMenuController : public framework::MenuController<UpgradesMenu>,
                               public framework::IUpgradesMenuController,
                               public IUpgradesMenuEventsListener {
  public:
    static constexpr const char* kItemType = "Upgrade";

    struct Services {
        std::shared_ptr<rules::ICurrencyService> currency{};
        std::shared_ptr<data::save::ISaveService> save{};
        // Its cut-scene flag.
        platform::Ref<game::root::GameSystem> gameRoot{};
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics{};
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    platform::tween::SequencePtr Show(std::shared_ptr<rules::UpgradeableZoneController> zone);
    // A tap on the zone.
    void Show(rules::UpgradeableZoneController& zone) override;
    void OnUpgradeButtonClicked(const std::shared_ptr<rules::UpgradeController>& upgrade) override;

    // A purchase was made since the menu opened and has not been saved yet.
    [[nodiscard]] bool IsDirty() const { return isDirty_; }

  protected:
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override { closeClick_.Unsubscribe(); }

  private:
    void OnMenuClosed();
    void SendUpgradeEvent(const rules::UpgradeController& upgrade) const;

    Services services_;
    bool isDirty_ = false;
    platform::SubscriptionSlot closeClick_;
};

}  // namespace salon::ui::menus::upgrades
