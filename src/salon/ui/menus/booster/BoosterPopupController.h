#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/booster/BoosterPopup.h"
#include "salon/ui/menus/booster/IBoosterPopupEventsListener.h"

namespace modules::managers::Primary {
class IManagerService;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::game::boosters {
class VeskoBoosterAnalyticsService;
}
namespace salon::game::root {
class IResourcesEffectsService;
}
namespace salon::game::purchases {
class PurchasesService;
}
namespace salon::rules {
class VideoBoosterController;
}

namespace salon::ui::menus::booster {

// The booster popup's controller: a watched video claims the booster (the claim closes the popup), a
// cancelled or failed video and the cancel button dismiss it, and the no-ads offer buys the pack.
class BoosterPopupController : public framework::MenuController<BoosterPopup>,
                               public IBoosterPopupEventsListener {
  public:
    static constexpr const char* NOADS_INAPP_ID = "no_ads";
    static constexpr const char* NOADS_CONTEXT = "Vip";
    static constexpr const char* SOFT_CURRENCY = "SOFT_CURRENCY";

    void Inject(platform::DiContainer& container) override;
    struct Services {
        // A scene component: asked for when used.
        std::function<game::root::IResourcesEffectsService*()> effectsService;
        std::shared_ptr<modules::managers::Primary::IManagerService> managersService;
        std::shared_ptr<game::VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<game::purchases::PurchasesService> purchasesService;
        std::shared_ptr<game::boosters::VeskoBoosterAnalyticsService> analyticsService;
        std::shared_ptr<const platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // Opens the popup on the booster.
    void Show(std::shared_ptr<rules::VideoBoosterController> booster);
    // The booster has been claimed: money bursts for a money booster, then the popup closes.
    void OnBoosterClaimed();
    // Runs `action` once, when the popup has next hidden.
    void RunWhenHidden(std::function<void()> action);

    void OnVideoWatched() override;
    void OnVideoCanceled() override;
    void OnVideoError() override;
    void OnCancelButtonClicked() override;
    void OnNoAdsButtonClicked() override;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

  private:
    [[nodiscard]] std::shared_ptr<rules::VideoBoosterController> Booster() const;
    void DismissAndClose();
    void OnNoAdsPurchased();
    void ShowPurchaseError() const;
    void OnViewHidden();

    Services services_;
    std::vector<std::function<void()>> whenHidden_;
    platform::SubscriptionSlot viewHidden_;
};

}  // namespace salon::ui::menus::booster
