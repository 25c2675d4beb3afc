#pragma once

#include <memory>
#include <string>

#include "salon/ui/framework/IMarketingMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/marketing/IMarketingMenuEventsListener.h"
#include "salon/ui/menus/marketing/MarketingMenu.h"

namespace platform {
class Localization;
}
namespace salon::rules {
class ICurrencyService;
class IGameplayEventsListener;
class IMarketingService;
}  // namespace salon::rules
namespace salon::rules::Secondary {
class IMarketingEventsListenerProxy;
}
namespace salon::ui::framework {
class ChoicePopupController;
}

namespace salon::ui::menus::marketing {

// The marketing menu's controller: minus and plus step the investment through the marketing rules, a
// watched ad lengthens the coming campaign, launch pays and starts it when its price is above 0 and
// affordable, and on a running campaign launch asks first and then cancels it without refund.
class MarketingMenuController : public framework::MenuController<MarketingMenu>,
                                public framework::IMarketingMenuController,
                                public IMarketingMenuEventsListener {
  public:
    static constexpr const char* HIGHLIGHT_OPEN = "<color=#21B067>";
    static constexpr const char* HIGHLIGHT_CLOSE = "</color>";

    struct Services {
        std::shared_ptr<rules::IMarketingService> marketing;
        std::shared_ptr<rules::ICurrencyService> currency;
        std::shared_ptr<rules::Secondary::IMarketingEventsListenerProxy> marketingEvents;
        std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents;
        std::shared_ptr<framework::ChoicePopupController> choicePopup;
        std::shared_ptr<const platform::Localization> localization;
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void Show() override { ShowMenu(); }
    void Refresh() override;
    void RefreshAllButtons() override;

    void OnRestInvestmentClicked() override;
    void OnAddInvestmentClicked() override;
    void OnLaunchClicked() override;
    void OnAdViewed() override;

    // What the duration label reads: whole hours of the campaign, then the short hour word.
    [[nodiscard]] std::string DurationText() const;

  protected:
    void InitializeInternal() override;
    void PreShow() override;

  private:
    void RefreshInvestmentLabels();
    void RefreshDurationLabels();
    void RefreshActiveMessage();
    void RefreshLaunchLabel();
    void RefreshInvestmentButtons();
    void RefreshAdButton();
    void CancelCampaign();
    [[nodiscard]] std::string Text(const char* key, const char* sheet = "UI") const;
    [[nodiscard]] std::string Format(const char* key, const std::string& value) const;
    [[nodiscard]] bool IsActive() const;

    Services services_;
};

}  // namespace salon::ui::menus::marketing
