#pragma once

#include <functional>
#include <memory>
#include <string>

#include "salon/game/root/IGameScreens.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"
#include "salon/ui/menus/furniture/IFurnitureStyleMenuEventsListener.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace platform {
class Localization;
}
namespace salon::game::purchases {
class PurchasesService;
}
namespace salon::rules {
class ICurrencyService;
}

namespace salon::ui::menus::furniture {

// Opens the furniture-style menu on a zone and sells its styles: money at once (the buy button is
// interactable only while affordable), the premium style for gems through the purchases front, free in a
// story moment. A premium purchase claims the zone's offer; a failed one changes nothing and says so.
class FurnitureStyleMenuController : public framework::MenuController<FurnitureStyleMenu>,
                                     public IFurnitureStyleMenuEventsListener {
  public:
    static constexpr const char* kItemType = "FurnitureStyle";
    static constexpr const char* kPurchaseContext = "FURNITURE_PREMIUM_STYLE_PURCHASE";
    static constexpr const char* kErrorTitle = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* kErrorText = "UI_PURCHASE_ERROR_DESCRIPTION";
    static constexpr const char* kErrorButton = "UI_ACCEPT";

    struct Services {
        std::shared_ptr<rules::ICurrencyService> currency;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        std::shared_ptr<game::purchases::PurchasesService> purchases;
        std::shared_ptr<const platform::Localization> localization;
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void ShowMenu(std::shared_ptr<rules::VeskoZoneController> zone, game::FurnitureStyleMenuOptions options);
    [[nodiscard]] bool IsVisible() const;
    void Refresh(bool showBannerOffer);
    void RefreshBuyButtons();

    void OnFurnitureStyleBought(int styleIndex,
                                std::shared_ptr<const data::gamedata::InGameStaticModel> inGame) override;
    void OnNextFurnitureButtonClicked() override;
    void OnPrevFurnitureButtonClicked() override;
    void OnFurnitureStyleClicked(int styleIndex) override;
    void OnCutsceneSelectButtonClicked() override;

  private:
    void ApplyPurchase();
    void OnPremiumPurchased();
    void ShowErrorPopup() const;
    [[nodiscard]] std::string Text(const char* key) const;

    Services services_;
    std::function<void()> onSelect_;
    int styleToBuy_ = -1;
};

}  // namespace salon::ui::menus::furniture
