/*
 * Ties the scene's widgets, buttons and badge icons to the salon's services behind one menu class.
 * The public Refs are authored on the scene object and are handed to a visitor by Describe, while
 * the private service pointers stay empty until Inject and are left out of a copy. Gameplay code
 * pushes changes in through the public refresh, notify, show and hide calls. Scene parts are
 * reached through Ref, whereas the services, apart from the restart manager, are co-owned through
 * shared_ptr and so live at least as long as the menu holds them.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "salon/ui/framework/IVeskoMainMenu.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/hud/widgets/BoostWidget.h"
#include "salon/ui/hud/widgets/BoosterTimerWidget.h"
#include "salon/ui/hud/widgets/BoosterWidget.h"
#include "salon/ui/hud/widgets/MarketingWidget.h"
#include "salon/ui/hud/widgets/NewEventWidget.h"
#include "salon/ui/hud/widgets/PremiumOfferWidget.h"
#include "salon/ui/hud/widgets/StoriesDisplayerWidget.h"
#include "salon/ui/hud/widgets/UpgradeableWidget.h"

namespace core::kernel {
// Forward declarations are enough for the services below because this header only names them in
// pointers, Refs and parameters; a source file that calls into one has to include its full header.
class RestartManager;
}
namespace data::account {
class IPlatformSignIn;
class UserModel;
}  // namespace data::account
namespace data::server {
class CallFactory;
}
namespace platform {
class IPreferences;
class Localization;
}  // namespace platform
namespace salon::rules {
class FlashOfferController;
class IBoostingSystem;
class IMarketingService;
class IStylesSystem;
class StoryCharactersService;
class VideoBoosterController;
}  // namespace salon::rules
namespace salon::ui::framework {
class ErrorPopupController;
class GenericPopupController;
class LoadingPopupController;
}  // namespace salon::ui::framework

namespace salon::ui::hud {

// The HUD over the salon whenever no other screen is open: the buttons to every menu, the new-style,
// new-character and quest badges, the platform sign-in button and the HUD widgets. It is the UI system's
// main menu, never on the menu stack; the UI system ticks it while it is visible.
class VeskoMainMenu : public platform::Cloneable<VeskoMainMenu, framework::VeskoMenu>,
                      public framework::IVeskoMainMenu {
  public:
    static constexpr std::string_view kTypeName = "VeskoMainMenu";
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kHasBeenAuthenticated = "HasBeenAuthenticated";

    // Set on the scene object.
    platform::Ref<StoriesDisplayerWidget> storiesDisplayerWidget;
    platform::Ref<NewEventWidget> newEventWidget;
    platform::Ref<BoosterWidget> boosterWidget;
    platform::Ref<BoosterTimerWidget> boosterTimerWidget;
    // BoostWidget is itself a ButtonBase, so this one Ref serves both as the energy display and as
    // the button to listen to. Its slider and images move only when its Tick or refresh methods
    // are called.
    platform::Ref<BoostWidget> staminaWidget;
    platform::Ref<UpgradeableWidget> upgradeableWidget;
    platform::Ref<PremiumOfferWidget> premiumOfferWidget;
    platform::Ref<MarketingWidget> marketingWidget;
    platform::Ref<core::ui::ButtonBase> platformSignInButton;
    platform::Ref<core::ui::ButtonBase> settingsButton;
    platform::Ref<core::ui::ButtonBase> staffButton;
    platform::Ref<core::ui::ButtonBase> shopButton;
    platform::Ref<core::ui::ButtonBase> summaryStoryButton;
    platform::Ref<core::ui::ButtonBase> stylesButton;
    platform::Ref<core::ui::ButtonBase> questButton;
    platform::Ref<platform::GameObject> newStylesAlertIcon;
    platform::Ref<platform::GameObject> newCharacterAlertIcon;
    platform::Ref<platform::GameObject> questCompletedAlertIcon;

    // Pairs each authored field with its key for whatever visitor is passed in. The keys are
    // separate strings, so renaming a field leaves the key alone, while editing a key changes what
    // the visitor sees. A new authored field needs a line here; the services are left out because
    // they come from Inject.
    template <class V>
    void Describe(V& v) {
        // Visits the base menu's own fields as well; without this call the visitor would never see
        // them.
        VeskoMenu::Describe(v);
        // The one key in this list without a leading underscore.
        v("storiesDisplayerWidget", storiesDisplayerWidget);
        v("_newEventWidget", newEventWidget);
        v("_boosterWidget", boosterWidget);
        v("_boosterTimerWidget", boosterTimerWidget);
        v("_staminaWidget", staminaWidget);
        v("_upgradeableWidget", upgradeableWidget);
        v("_premiumOfferWidget", premiumOfferWidget);
        v("_marketingWidget", marketingWidget);
        v("_platformSignInButton", platformSignInButton);
        v("_settingsButton", settingsButton);
        v("_staffButton", staffButton);
        v("_shopButton", shopButton);
        v("_summaryStoryButton", summaryStoryButton);
        v("_stylesButton", stylesButton);
        v("_questButton", questButton);
        v("_newStylesAlertIcon", newStylesAlertIcon);
        v("_newCharacterAlertIcon", newCharacterAlertIcon);
        v("_questCompletedAlertIcon", questCompletedAlertIcon);
    }

    // Has to be spelled out, since declaring the copy constructor below suppresses the implicit
    // default constructor. That copy constructor is written by hand, so a new authored field must
    // be added to it too, or copies start with the field empty.
    VeskoMainMenu() = default;
    // A copy shares the authored parts, not the services.
    VeskoMainMenu(const VeskoMainMenu& other);

    void Inject(platform::DiContainer& container) override;

    // The widgets the gameplay glue refreshes.
    [[nodiscard]] UpgradeableWidget* UpgradeableWidgetView() const { return upgradeableWidget.Get(); }
    [[nodiscard]] NewEventWidget* NewEventWidgetView() const { return newEventWidget.Get(); }
    [[nodiscard]] MarketingWidget* MarketingWidgetView() const { return marketingWidget.Get(); }

    // The top bar, the stories tab, the badges, the sign-in button and the marketing state.
    void Refresh();
    void RefreshAlertIcons() override;
    void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) override;
    void SetQuestAlertActive(bool isActive);
    // Taking the shared_ptr by value keeps the booster alive at least for the length of the call,
    // even if the caller drops its own share. ShowPremiumOffer does the same with its offer.
    void NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster);
    void ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> flashOffer);
    void HidePremiumOffer();
    // BoosterTimerWidget has the same pair of calls and depends on them: its tick polls for the
    // energy bonus but does not look for a new reputation multiplier.
    void OnReputationMultiplierActivated();
    void OnReputationMultiplierDeactivated();
    void SlideOutStoriesTab() override;

    // The buttons whose screens are not in this build, as "HUD: field".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;

  private:
    void RefreshNewStylesAlert();
    void RefreshNewCharacterAlert();
    void RefreshSignInButton();
    void OnEnergyClicked();
    void StartSignIn();
    void OnSignedIn();
    void OnLinkCheckFailed(int errorCode);
    void OnSettingsClicked();
    void OnShopClicked();
    void OnStylesClicked();
    void OnStaffClicked();
    void OnStoryClicked();
    // Hides the loading popup, then runs `then` once it has hidden.
    void HideLoading(std::function<void()> then);
    [[nodiscard]] std::string Text(const char* key) const;

    std::shared_ptr<rules::IBoostingSystem> boostingSystem_;
    std::shared_ptr<rules::IStylesSystem> stylesSystem_;
    std::shared_ptr<rules::StoryCharactersService> storyCharactersService_;
    std::shared_ptr<data::account::IPlatformSignIn> authenticationSystem_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<data::account::UserModel> userModel_;
    // A Ref among shared pointers: it is looked up with Get() and tested at each use, like the
    // scene parts.
    platform::Ref<core::kernel::RestartManager> restartManager_;
    std::shared_ptr<rules::IMarketingService> marketingService_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<const platform::Localization> localization_;
    std::shared_ptr<framework::LoadingPopupController> loadingPopup_;
    std::shared_ptr<framework::GenericPopupController> genericPopup_;
    std::shared_ptr<framework::ErrorPopupController> errorPopup_;
    std::vector<platform::SubscriptionSlot> clicks_;
};

}  // namespace salon::ui::hud
