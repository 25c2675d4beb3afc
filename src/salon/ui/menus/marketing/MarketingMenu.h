#pragma once

#include <memory>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"

namespace salon::ui::menus::marketing {

class IMarketingMenuEventsListener;

// The advertising campaign's screen: the investment steps with minus and plus, the extra clients a day and
// the price they bring, the campaign's duration and the ads that lengthen it, and the launch button that
// cancels a running campaign instead. Its controller fills it; the menu binds the buttons to it.
class MarketingMenu : public platform::Cloneable<MarketingMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "MarketingMenu";
    static constexpr int SECONDS_IN_HOUR = 3600;

    platform::Ref<platform::ui::Text> clientsPerDayLabel;
    platform::Ref<platform::ui::Slider> investmentSlider;
    platform::Ref<platform::ui::Text> investmentAmountLabel;
    platform::Ref<platform::ui::Text> maxInvestmentLabel;
    platform::Ref<core::ui::ButtonBase> restInvestmentButton;
    platform::Ref<core::ui::ButtonBase> addInvestmentButton;
    platform::Ref<platform::ui::Text> durationLabel;
    platform::Ref<platform::ui::Text> adsViewedLabel;
    platform::Ref<widgets::MarketingVideoButtonWidget> addButton;
    platform::Ref<core::ui::ButtonBase> launchButton;
    platform::Ref<platform::ui::Text> launchButtonLabel;
    platform::Ref<platform::GameObject> activeCampaignMessage;

    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_clientsPerDayLabel", clientsPerDayLabel);
        v("_investmentSlider", investmentSlider);
        v("_investmentAmountLabel", investmentAmountLabel);
        v("_maxInvestmentLabel", maxInvestmentLabel);
        v("_restInvestmentButton", restInvestmentButton);
        v("_addInvestmentButton", addInvestmentButton);
        v("_durationLabel", durationLabel);
        v("_adsViewedLabel", adsViewedLabel);
        v("_addButton", addButton);
        v("_launchButton", launchButton);
        v("_launchButtonLabel", launchButtonLabel);
        v("_activeCampaignMessage", activeCampaignMessage);
    }

    MarketingMenu() = default;
    // A copy keeps the authored parts; the listener and the bindings come with its own injection.
    MarketingMenu(const MarketingMenu& other);

    void Inject(platform::DiContainer& container) override;
    void InjectListener(std::shared_ptr<IMarketingMenuEventsListener> listener) {
        listener_ = std::move(listener);
    }

    [[nodiscard]] core::ui::ButtonBase* RestInvestmentButton() const { return restInvestmentButton.Get(); }
    [[nodiscard]] core::ui::ButtonBase* AddInvestmentButton() const { return addInvestmentButton.Get(); }
    [[nodiscard]] widgets::MarketingVideoButtonWidget* AddButton() const { return addButton.Get(); }
    [[nodiscard]] core::ui::ButtonBase* LaunchButton() const { return launchButton.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    std::shared_ptr<IMarketingMenuEventsListener> listener_;
    platform::SubscriptionSlot restClick_;
    platform::SubscriptionSlot addClick_;
    platform::SubscriptionSlot adViewed_;
    platform::SubscriptionSlot launchClick_;
};

}  // namespace salon::ui::menus::marketing
