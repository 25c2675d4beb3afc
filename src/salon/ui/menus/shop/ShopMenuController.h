#pragma once

#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/shop/IShopMenuEventsListener.h"
#include "salon/ui/menus/shop/ShopMenu.h"

namespace modules::managers::Primary {
class IManagerService;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
namespace cards {
class VeskoGachaSpinService;
}
namespace root {
class IResourcesEffectsService;
}
}  // namespace salon::game

namespace salon::ui::menus::shop {

// Opens the shop and sells from it: a store product through the purchases front (its gems fly to the top
// bar, its managers are hired), a card-pack spin through the spin service. A failed or cancelled purchase
// shows the purchase error and grants nothing.
class ShopMenuController : public framework::MenuController<ShopMenu>,
                           public framework::IShopMenuController,
                           public IShopMenuEventsListener {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kErrorTitle = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* kErrorText = "UI_PURCHASE_ERROR";
    static constexpr const char* kErrorButton = "UI_RETURN";

    void Inject(platform::DiContainer& container) override;
    struct Services {
        platform::Ref<game::root::IResourcesEffectsService> effectsService;
        std::shared_ptr<game::VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<modules::managers::Primary::IManagerService> managersService;
        std::shared_ptr<game::purchases::PurchasesService> purchasesService;
        std::shared_ptr<game::cards::VeskoGachaSpinService> gachaSpinService;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    void Show() override { (void)ShowMenu(); }
    void ShowOnGems() override;
    void ShowOnManagers() override;
    void Refresh() override;

    void OnPurchaseInApp(const game::purchases::InAppData& inAppData) override;
    void OnPurchaseSpin(const data::records::templates::GachaSpinStaticModel& spin) override;

    [[nodiscard]] int GetGemsReward(const rules::VeskoInAppStaticModel* inApp) const;
    void ShowErrorPopup() const;

  private:
    void ShowFocused(void (ShopMenu::*focus)());
    void OnInAppPurchased(const std::string& id);

    Services services_;
};

}  // namespace salon::ui::menus::shop
