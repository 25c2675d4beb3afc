#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"

namespace data::gamedata {
class IGameStaticModel;
}
namespace modules::away::Secondary {
class IAwaySimulationResult;
class IAwayTimeService;
}  // namespace modules::away::Secondary
namespace modules::managers::Primary {
class IManagerService;
}
namespace modules::managers::Secondary {
class IManagerStaticModelsService;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class ICurrencyService;
class VeskoConfigurationStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::welcome {

class IWelcomeMenuEventsListener;

// The welcome-back screen: the money the salon earned while the player was away, the away limit and how
// long the player was gone, and three ways to take it: as it is, doubled by a video or tripled by gems.
// Only one multiplier applies: after either, both multiplier buttons go. The offline managers' upsell
// says how much longer the salon could earn with the next one, or that the limit is reached. Its close
// button is the menu's background close button, so it closes the screen as the back key does.
class WelcomeMenu : public platform::Cloneable<WelcomeMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "WelcomeMenu";
    static constexpr int WELCOME_MENU_VIDEO_MULTIPLIER = 2;
    static constexpr int WELCOME_MENU_GEMS_MULTIPLIER = 3;
    static constexpr const char* OFFLINE_MANAGER = "OFFLINE_MANAGER_";
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr const char* MANAGER_TYPE = "Offline";
    static constexpr const char* VIDEO_CONTEXT = "WelcomeBackMenu";

    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_continueButton", continueButton_);
        v("_shopButton", shopButton_);
        v("_gemsButton", gemsButton_);
        v("_videoButton", videoButton_);
        v("_incomeAmountLabel", incomeAmountLabel_);
        v("_timeLimitText", timeLimitText_);
        v("_timeOpenedMessage", timeOpenedMessage_);
        v("_premiumExtraTimeLabel", premiumExtraTimeLabel_);
        v("_gemsAmountLabel", gemsAmountLabel_);
        v("_gemsMultiplierLabel", gemsMultiplierLabel_);
    }

    struct Services {
        std::shared_ptr<IWelcomeMenuEventsListener> listener{};
        std::shared_ptr<rules::ICurrencyService> currency{};
        std::shared_ptr<modules::away::Secondary::IAwayTimeService> awayTime{};
        std::shared_ptr<modules::managers::Secondary::IManagerStaticModelsService> managerModels{};
        std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel{};
        std::shared_ptr<modules::managers::Primary::IManagerService> managers{};
        std::shared_ptr<platform::Localization> localization{};
    };

    WelcomeMenu() = default;
    // A copy keeps the authored parts; services and state come with its own injection.
    WelcomeMenu(const WelcomeMenu& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    // Keeps the result; the amount offered is its money balance, no multiplier applied yet.
    void SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result);
    // Values, labels, then the offline managers' upsell.
    void Refresh();
    void RefreshValues();
    [[nodiscard]] double IncomeAmount() const { return incomeAmount_; }
    void SetIncomeAmount(double amount) { incomeAmount_ = amount; }
    // Multiplies the amount once and takes both multiplier buttons away; later calls do nothing.
    void ApplyMultiplier(int multiplier);
    [[nodiscard]] bool IsMultiplied() const { return multiplied_; }
    // The gems of the x3 payment were spent.
    void OnGemsSpendSuccess() override;
    // The gems price of the x3 option; 0 without the salon's configuration.
    [[nodiscard]] int GemsPrice() const;

    [[nodiscard]] widgets::VideoButtonWidget* VideoButton() const { return videoButton_.Get(); }
    [[nodiscard]] framework::BuyButton* GemsButton() const { return gemsButton_.Get(); }
    [[nodiscard]] core::ui::ButtonBase* ContinueButton() const { return continueButton_.Get(); }
    [[nodiscard]] core::ui::ButtonBase* ShopButton() const { return shopButton_.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    void RefreshLabels();
    void RefreshIncome();
    void SetOfflineVisuals();
    [[nodiscard]] std::string Text(std::string_view key) const;
    template <class... Args>
    [[nodiscard]] std::string Format(std::string_view key, Args&&... args) const;

    Services services_;
    platform::Ref<core::ui::ButtonBase> continueButton_;
    platform::Ref<core::ui::ButtonBase> shopButton_;
    platform::Ref<framework::BuyButton> gemsButton_;
    platform::Ref<widgets::VideoButtonWidget> videoButton_;
    platform::Ref<platform::ui::Text> incomeAmountLabel_;
    platform::Ref<platform::ui::Text> timeLimitText_;
    platform::Ref<platform::ui::Text> timeOpenedMessage_;
    platform::Ref<platform::ui::Text> premiumExtraTimeLabel_;
    platform::Ref<platform::ui::Text> gemsAmountLabel_;
    platform::Ref<platform::ui::Text> gemsMultiplierLabel_;

    std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> simulationResult_;
    std::shared_ptr<const rules::VeskoConfigurationStaticModel> configStaticModel_;
    double incomeAmount_ = 0;
    bool multiplied_ = false;
    platform::SubscriptionSlot continueClick_;
    platform::SubscriptionSlot shopClick_;
    platform::SubscriptionSlot gemsClick_;
    platform::SubscriptionSlot videoWatched_;
    platform::SubscriptionSlot videoCanceled_;
    platform::SubscriptionSlot videoError_;
};

}  // namespace salon::ui::menus::welcome
