#pragma once

#include <functional>
#include <memory>

#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/welcome/IWelcomeMenuEventsListener.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"

namespace core::audio {
class ISoundService;
}
namespace data::save {
class ISaveService;
}
namespace salon::game::root {
class IResourcesEffectsService;
}
namespace salon::rules {
class ICurrencyService;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui::menus::welcome {

// Offers the offline income once per start of the game scene and credits it once: x1 by Continue (or by
// the shop button, which then would open the shop), x2 after a video, x3 after a gems payment, through the
// money fly-in, then saves. A screen closed any other way (its close button, the back key) credits the
// amount as it stands, so offline money is never lost.
//
// States: idle -> pending (SetData with a positive balance) -> shown (Show) -> applied (credited).
class WelcomeMenuController : public framework::MenuController<WelcomeMenu>,
                              public game::IWelcomeMenuController,
                              public IWelcomeMenuEventsListener {
  public:
    static constexpr const char* kWinSound = "ui_win_resource";

    struct Services {
        platform::Ref<framework::VeskoUISystem> uiSystem{};
        // A scene object.
        platform::Ref<game::root::IResourcesEffectsService> effects{};
        std::shared_ptr<rules::ICurrencyService> currency{};
        std::shared_ptr<core::audio::ISoundService> sound{};
        std::shared_ptr<data::save::ISaveService> save{};
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result) override;
    [[nodiscard]] bool HasToShow() const override { return hasToShow_; }
    // Nothing pending: `onHidden` runs at once.
    void Show(std::function<void()> onHidden) override;
    // Credits the amount offered, at most once per result.
    void ApplyResult() override;
    [[nodiscard]] bool IsApplied() const { return applied_; }

    void OnVideoWatched() override;
    void OnShopButtonClicked() override;
    void OnContinueButtonClicked() override;
    void OnGemsButtonClicked() override;

  private:
    void OnViewHidden();
    void PayGems();
    void HideLoadingPopup();

    Services services_;
    bool hasToShow_ = false;
    // A result waits to be credited.
    bool pending_ = false;
    bool applied_ = false;
    std::function<void()> onHidden_;
    platform::SubscriptionSlot viewHidden_;
};

}  // namespace salon::ui::menus::welcome
