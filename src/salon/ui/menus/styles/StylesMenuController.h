#pragma once

#include <memory>

#include "salon/ui/framework/IStylesMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/styles/IStylesMenuEventsListener.h"
#include "salon/ui/menus/styles/StylesMenu.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::ui::menus::styles {

// Opens the styles menu and unlocks or trains its styles with money: the buttons are interactable only
// while the level is open and affordable, so nothing is checked again here.
class StylesMenuController : public framework::MenuController<StylesMenu>,
                             public framework::IStylesMenuController,
                             public IStylesMenuEventsListener {
  public:
    static constexpr const char* kItemType = "Style";

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<rules::ICurrencyService> currency,
                        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics) {
        currency_ = std::move(currency);
        analytics_ = std::move(analytics);
    }

    void Show() override { (void)ShowMenu(); }
    void RefreshWhenVisible() override;

    void OnUpgradeButtonClicked(const std::shared_ptr<rules::StyleController>& style) override;
    // Training at the top level is not a feature yet.
    void OnTrainButtonClicked(const std::shared_ptr<rules::StyleController>&) override {}
    void OnStyleSelected() override;

  protected:
    // The style lists are built once, here.
    void InitializeInternal() override;

  private:
    std::shared_ptr<rules::ICurrencyService> currency_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
};

}  // namespace salon::ui::menus::styles
