#pragma once

#include <memory>

#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/IStatsMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/stats/IStatsMenuEventsListener.h"
#include "salon/ui/menus/stats/StatsMenu.h"

namespace core::messaging {
class IMessageBus;
}
namespace salon::rules {
class IFinancialSummaryService;
}

namespace salon::ui::menus {

// The daily statistics' controller: fills the rows as the screen starts to show and again on every
// second of the server clock while it is open, and tells who opened it when it has hidden.
//
// The second's handler ends as soon as the screen hides, however it was closed (its close button, the
// back key or HideMenu), so a closed screen costs nothing; the hide handler outlives HideMenu's
// unsubscription, so whoever waits on the screen hears its close whichever way it came.
class StatsMenuController : public framework::MenuController<StatsMenu>,
                            public framework::IStatsMenuController {
  public:
    void Show() override { ShowMenu(); }
    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<rules::IFinancialSummaryService> financialSummaryService,
                        std::shared_ptr<core::messaging::IMessageBus> messageBus) {
        financialSummaryService_ = std::move(financialSummaryService);
        messageBus_ = std::move(messageBus);
    }

    // Opens the screen; `listener` hears its next hide, once.
    void Show(std::weak_ptr<IStatsMenuEventsListener> listener);

    [[nodiscard]] bool HearsSeconds() const { return secondElapsed_.IsActive(); }

  protected:
    void PreShow() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void Refresh() const;
    void OnViewHidden();

    std::shared_ptr<rules::IFinancialSummaryService> financialSummaryService_;
    std::shared_ptr<core::messaging::IMessageBus> messageBus_;
    std::weak_ptr<IStatsMenuEventsListener> listener_;
    platform::SubscriptionSlot viewHidden_;
    platform::SubscriptionSlot secondElapsed_;
};

}  // namespace salon::ui::menus
