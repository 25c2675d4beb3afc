/*
 * Runs the salon's main HUD: it forwards lifecycle and ticks to its widgets, opens screens from
 * its buttons, keeps the alert badges current and carries the platform sign-in through to a linked
 * account. Button presses go through handlers to controllers held by the UI system, while notices
 * from game rules enter through small forwarding methods that pass them to the matching widget.
 * Refresh, also run before the menu is shown, reads the services again and updates header,
 * stories, badges and marketing state. The sign-in is a chain of asynchronous steps under a
 * loading popup, and each step looks the HUD up again before touching it.
 */
#include "salon/ui/hud/VeskoMainMenu.h"

#include <array>

#include "core/kernel/RestartManager.h"
#include "data/account/IPlatformSignIn.h"
#include "data/account/UserModel.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallUpdateLink.h"
#include "data/errors/ErrorCodes.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/prefs/IPreferences.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/IMarketingMenuController.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IOptionsMenuController.h"
#include "salon/ui/framework/IQuestMenuController.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/framework/IStaffMenuController.h"
#include "salon/ui/framework/IStoryMenuController.h"
#include "salon/ui/framework/IStylesMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"

namespace salon::ui::hud {

using platform::Log;

namespace {

// A HUD button and the screen it opens, for the screens of later work.
struct LaterScreen {
    std::string_view field;
    std::string_view screen;
};
// With size 0 NotBuiltEntries returns an empty list. Adding an entry means raising the size too,
// and the entry is then reported as "HUD: " followed by its field.
constexpr std::array<LaterScreen, 0> kLaterScreens{};

[[maybe_unused]] void LogLaterScreen(const LaterScreen& later) {
    Log::Info("#UI# The " + std::string(later.screen) + " is not in this build; the HUD's " +
              std::string(later.field) + " opens nothing");
}

// Runs `step` on each part the scene sets, in the order given.
template <class Step, class... Parts>
void EachMenuPart(Step&& step, const platform::Ref<Parts>&... parts) {
    (
        [&] {
            // An unset part is skipped and the rest still run. The step is compiled for each
            // part's type, so a part can join a call only if it has the method used there.
            if (const auto part = parts.Get()) step(*part);
        }(),
        ...);
}

// These are localization keys, not display text; they go through Text before a popup gets them.
// The three sign-in popups share this title.
constexpr const char* kConnectionTitle = "UI_SETTINGS_CONNECTION";
constexpr const char* kAcceptButton = "UI_ACCEPT";

// Shows the UI system's screen of that controller; without one, logs that the button opens nothing.
template <class TController>
void ShowScreen(const framework::VeskoUISystem* system, const char* screen, const char* button) {
    // The controller is found by its interface type, so the two strings matter just for the log. A
    // null system and a missing controller are reported the same way, for example "The UI system
    // has no options screen; the settings button opens nothing".
    const auto controller = system ? system->Controller<TController>() : nullptr;
    if (!controller) {
        Log::Error("#UI# The UI system has no " + std::string(screen) + "; the " + button +
                   " button opens nothing");
        return;
    }
    controller->Show();
}

}  // namespace

// Copies the references set in the scene. The injected services and the click handles are left at
// their defaults, so a copy must be injected and subscribed itself. A new scene reference has to
// be added here or copies will lack it.
VeskoMainMenu::VeskoMainMenu(const VeskoMainMenu& other)
    : Cloneable(other),
      IVeskoMainMenu(other),
      storiesDisplayerWidget(other.storiesDisplayerWidget),
      newEventWidget(other.newEventWidget),
      boosterWidget(other.boosterWidget),
      boosterTimerWidget(other.boosterTimerWidget),
      staminaWidget(other.staminaWidget),
      upgradeableWidget(other.upgradeableWidget),
      premiumOfferWidget(other.premiumOfferWidget),
      marketingWidget(other.marketingWidget),
      platformSignInButton(other.platformSignInButton),
      settingsButton(other.settingsButton),
      staffButton(other.staffButton),
      shopButton(other.shopButton),
      summaryStoryButton(other.summaryStoryButton),
      stylesButton(other.stylesButton),
      questButton(other.questButton),
      newStylesAlertIcon(other.newStylesAlertIcon),
      newCharacterAlertIcon(other.newCharacterAlertIcon),
      questCompletedAlertIcon(other.questCompletedAlertIcon) {}

// Services may be null afterwards, and their users test for that. The sign-in steps are the
// exception: authenticationSystem_ is tested once in StartSignIn, and OnSignedIn and
// OnLinkCheckFailed rely on that test.
void VeskoMainMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    boostingSystem_ = container.TryResolve<rules::IBoostingSystem>();
    stylesSystem_ = container.TryResolve<rules::IStylesSystem>();
    storyCharactersService_ = container.TryResolve<rules::StoryCharactersService>();
    authenticationSystem_ = container.TryResolve<data::account::IPlatformSignIn>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    userModel_ = container.TryResolve<data::account::UserModel>();
    restartManager_ = container.TryResolve<core::kernel::RestartManager>();
    marketingService_ = container.TryResolve<rules::IMarketingService>();
    preferences_ = container.TryResolve<platform::IPreferences>();
    localization_ = container.TryResolve<platform::Localization>();
    loadingPopup_ = container.TryResolve<framework::LoadingPopupController>();
    genericPopup_ = container.TryResolve<framework::GenericPopupController>();
    errorPopup_ = container.TryResolve<framework::ErrorPopupController>();
}

std::vector<std::string> VeskoMainMenu::NotBuiltEntries() {
    std::vector<std::string> marked;
    for (const LaterScreen& later : kLaterScreens) marked.push_back("HUD: " + std::string(later.field));
    return marked;
}

// DisposeInternal walks the same parts in the same groups, so a part added to one belongs in the
// other.
void VeskoMainMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    EachMenuPart([](auto& part) { part.Initialize(); }, newEventWidget, boosterWidget, boosterTimerWidget,
                 storiesDisplayerWidget);
    EachMenuPart([](auto& part) { part.Initialize(); }, platformSignInButton, settingsButton, staffButton,
                 shopButton, staminaWidget, summaryStoryButton, stylesButton, upgradeableWidget);
    EachMenuPart([](auto& part) { part.Initialize(); }, premiumOfferWidget, questButton, marketingWidget);
    if (auto* stories = storiesDisplayerWidget.Get()) {
        // Links the stories widget to the event banner: a story's notice comes back through
        // NotifyNewEvent to newEventWidget. The callback holds a reference rather than a bare
        // pointer, so a notice sent after the HUD is gone is dropped.
        stories->SetNotifier([self = platform::RefTo<VeskoMainMenu>(*this)](
                                 const std::string& icon, const std::string& text, bool showAlert) {
            if (auto* hud = self.Get()) hud->NotifyNewEvent(icon, text, showAlert);
        });
    }
}

void VeskoMainMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    EachMenuPart([](auto& part) { part.Dispose(); }, newEventWidget, boosterWidget, boosterTimerWidget,
                 storiesDisplayerWidget);
    EachMenuPart([](auto& part) { part.Dispose(); }, platformSignInButton, settingsButton, staffButton,
                 shopButton, staminaWidget, summaryStoryButton, stylesButton, upgradeableWidget);
    EachMenuPart([](auto& part) { part.Dispose(); }, premiumOfferWidget, questButton, marketingWidget);
}

// Two kinds of subscription are made: five widgets attach to their own events, and the buttons get
// click listeners whose handles are kept in clicks_.
void VeskoMainMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    EachMenuPart([](auto& part) { part.SubscribeToEvents(); }, newEventWidget, boosterWidget,
                 boosterTimerWidget, premiumOfferWidget, storiesDisplayerWidget);
    // Starts from an empty list, so that it holds the handles of one round of subscription and not
    // leftovers of an earlier one.
    clicks_.clear();
    // Accepts null, so an unset button adds no handle. The handlers capture a bare this, which
    // means they must not outlive the menu; UnSubscribeToEventsInternal drops their handles.
    const auto listen = [this](core::ui::ButtonBase* button, std::function<void()> handler) {
        if (button) clicks_.emplace_back(button->onClick.AddListener(std::move(handler)));
    };
    listen(platformSignInButton.Get(), [this] { StartSignIn(); });
    listen(settingsButton.Get(), [this] { OnSettingsClicked(); });
    listen(staffButton.Get(), [this] { OnStaffClicked(); });
    listen(shopButton.Get(), [this] { OnShopClicked(); });
    // The stamina widget is itself a button, so it can be passed here. Pressing it activates the
    // boosting system instead of opening a screen.
    listen(staminaWidget.Get(), [this] { OnEnergyClicked(); });
    listen(summaryStoryButton.Get(), [this] { OnStoryClicked(); });
    listen(stylesButton.Get(), [this] { OnStylesClicked(); });
    listen(questButton.Get(), [this] {
        const auto system = uiSystem_.Get();
        const auto quests = system ? system->Controller<framework::IQuestMenuController>() : nullptr;
        if (!quests) {
            Log::Error("#UI# The UI system has no quests menu; the quest button opens nothing");
            return;
        }
        quests->Show();
    });
    // The marketing widget doubles as the button to its menu; its timer and campaign state are set
    // separately in TickInternal and Refresh.
    listen(marketingWidget.Get(), [this] {
        const auto system = uiSystem_.Get();
        const auto marketing = system ? system->Controller<framework::IMarketingMenuController>() : nullptr;
        if (!marketing) {
            Log::Error("#UI# The UI system has no marketing menu; the marketing button opens nothing");
            return;
        }
        marketing->Show();
    });
}

// Counterpart of SubscribeToEventsInternal, with the same five widgets; clearing the list covers
// the buttons, whatever their number.
void VeskoMainMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    EachMenuPart([](auto& part) { part.UnSubscribeToEvents(); }, newEventWidget, boosterWidget,
                 boosterTimerWidget, premiumOfferWidget, storiesDisplayerWidget);
    clicks_.clear();
}

void VeskoMainMenu::PreShow() {
    VeskoMenu::PreShow();
    // Refreshing before the menu appears keeps it from opening with badges and amounts from the
    // last time it was shown.
    Refresh();
}

// The parts that need time are ticked by hand here, so a new widget with a countdown must be added
// to this method to move.
void VeskoMainMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    // The remaining time is read from the service on each tick instead of being counted down here,
    // so the display cannot drift from the campaign. Without the service the timer keeps its last
    // value.
    if (auto* marketing = marketingWidget.Get(); marketing && marketingService_)
        marketing->SetTimer(marketingService_->RemainingTime());
    if (auto* energy = staminaWidget.Get()) energy->Tick(deltaTime);
    EachMenuPart([deltaTime](auto& part) { part.Tick(deltaTime); }, boosterTimerWidget, premiumOfferWidget);
}

void VeskoMainMenu::OnSettingsClicked() {
    ShowScreen<framework::IOptionsMenuController>(uiSystem_.Get(), "options screen", "settings");
}

void VeskoMainMenu::OnShopClicked() {
    ShowScreen<framework::IShopMenuController>(uiSystem_.Get(), "shop", "shop");
}

void VeskoMainMenu::OnStylesClicked() {
    ShowScreen<framework::IStylesMenuController>(uiSystem_.Get(), "styles menu", "styles");
}

void VeskoMainMenu::OnStaffClicked() {
    ShowScreen<framework::IStaffMenuController>(uiSystem_.Get(), "staff menu", "staff");
}

void VeskoMainMenu::OnStoryClicked() {
    ShowScreen<framework::IStoryMenuController>(uiSystem_.Get(), "story menu", "story");
}

// The header belongs to the UI system and may be absent, in which case the HUD's own parts still
// refresh. The quest badge is not touched here; it changes through SetQuestAlertActive.
void VeskoMainMenu::Refresh() {
    if (const auto system = uiSystem_.Get()) {
        if (framework::IHeaderWidget* header = system->Header()) header->Refresh();
    }
    if (auto* stories = storiesDisplayerWidget.Get()) stories->Refresh();
    RefreshNewStylesAlert();
    RefreshNewCharacterAlert();
    RefreshSignInButton();
    if (auto* marketing = marketingWidget.Get())
        marketing->SetCampaignActivation(marketingService_ && marketingService_->IsActive());
}

// A lighter pass than Refresh for when just the styles or story characters have changed.
void VeskoMainMenu::RefreshAlertIcons() {
    RefreshNewStylesAlert();
    RefreshNewCharacterAlert();
}

// Lights the badge if at least one hair or beard style is available but not yet looked at. Other
// style kinds do not count unless a search for them is added, and without a styles system the
// badge goes off.
void VeskoMainMenu::RefreshNewStylesAlert() {
    auto* badge = newStylesAlertIcon.Get();
    if (!badge) return;
    bool any = false;
    if (stylesSystem_) {
        const auto unchecked = [](const rules::StyleController& style) {
            return style.IsStyleAvailableAndUnchecked();
        };
        // The beard search runs only when the hair search finds nothing, since one hit is enough.
        any = !stylesSystem_->Find(rules::eStyleType::Hair, unchecked).empty() ||
              !stylesSystem_->Find(rules::eStyleType::Beard, unchecked).empty();
    }
    badge->SetActive(any);
}

void VeskoMainMenu::RefreshNewCharacterAlert() {
    if (auto* badge = newCharacterAlertIcon.Get())
        badge->SetActive(storyCharactersService_ &&
                         storyCharactersService_->IsAnyNewStoryCharacterAvailable());
}

// The button is hidden once the player is authenticated. With no sign-in service it stays visible,
// and a press then ends in the error logged by StartSignIn.
void VeskoMainMenu::RefreshSignInButton() {
    const auto object =
        platformSignInButton ? platformSignInButton->gameObject() : platform::Ref<platform::GameObject>();
    if (auto* button = object.Get())
        button->SetActive(!authenticationSystem_ || !authenticationSystem_->IsAuthenticated());
}

void VeskoMainMenu::NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) {
    if (auto* banner = newEventWidget.Get()) banner->Notify(iconName, text, showAlert);
}

void VeskoMainMenu::SetQuestAlertActive(bool isActive) {
    auto* badge = questCompletedAlertIcon.Get();
    if (badge && badge->activeInHierarchy() != isActive) badge->SetActive(isActive);
}

// The booster is moved on to the tab. With no tab in the scene, this call's share of it is
// released on return and nothing is shown.
void VeskoMainMenu::NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster) {
    if (auto* tab = boosterWidget.Get()) tab->Notify(std::move(booster));
}

// Takes its offer by value and moves it on in the same way as NotifyNewBooster.
void VeskoMainMenu::ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> flashOffer) {
    if (auto* badge = premiumOfferWidget.Get()) badge->Show(std::move(flashOffer));
}

void VeskoMainMenu::HidePremiumOffer() {
    if (auto* badge = premiumOfferWidget.Get()) badge->Hide();
}

void VeskoMainMenu::OnReputationMultiplierActivated() {
    if (auto* timers = boosterTimerWidget.Get()) timers->OnReputationMultiplierActivated();
}

void VeskoMainMenu::OnReputationMultiplierDeactivated() {
    if (auto* timers = boosterTimerWidget.Get()) timers->OnReputationMultiplierDeactivated();
}

void VeskoMainMenu::SlideOutStoriesTab() {
    if (auto* stories = storiesDisplayerWidget.Get()) stories->SlideOutTab();
}

void VeskoMainMenu::OnEnergyClicked() {
    if (boostingSystem_) boostingSystem_->Activate();
}

// Without localization the key itself is returned, so a popup shows the raw key instead of an
// empty line.
std::string VeskoMainMenu::Text(const char* key) const {
    return localization_ ? localization_->Get(key, kSheet) : std::string(key);
}

// Ends the loading popup and then runs the next step, if one is given. The step is appended to the
// hide sequence so that a following popup does not open over the loading one; without a loading
// popup it runs at once, before this call returns. Pass {} when nothing follows.
void VeskoMainMenu::HideLoading(std::function<void()> then) {
    if (!loadingPopup_) {
        if (then) then();
        return;
    }
    auto sequence = loadingPopup_->HideMenu();
    if (then) sequence->AppendCallback(std::move(then));
}

// First step of the sign-in. The request is handed to the loading popup as its callback, or made
// directly when there is no such popup. From here each ending of the chain has to go through
// HideLoading, or the popup would stay over the HUD.
void VeskoMainMenu::StartSignIn() {
    const auto self = platform::RefTo<VeskoMainMenu>(*this);
    const auto authenticate = [self] {
        auto* hud = self.Get();
        // The HUD is looked up again because the popup may call back later. If the HUD exists but
        // has no sign-in service, the loading popup is still taken down.
        if (!hud || !hud->authenticationSystem_) {
            Log::Error("#UI# The HUD has no platform sign-in; the sign-in does not start");
            if (hud) hud->HideLoading({});
            return;
        }
        // On success the loading popup stays up, since OnSignedIn goes on to a server call. On
        // failure it is hidden and no message is shown.
        hud->authenticationSystem_->Authenticate(
            [self](const std::optional<std::string>&) {
                if (auto* live = self.Get()) live->OnSignedIn();
            },
            [self](const std::string&) {
                if (auto* live = self.Get()) live->HideLoading({});
            });
    };
    if (loadingPopup_)
        loadingPopup_->ShowMenu(authenticate);
    else
        authenticate();
}

void VeskoMainMenu::OnSignedIn() {
    // Stored before the link check, so the mark remains even if a later server call fails.
    if (preferences_) preferences_->SetInt(kHasBeenAuthenticated, 1);
    const auto check = callFactory_ ? callFactory_->Create<data::calls::CallCheckLink>() : nullptr;
    if (!check) {
        Log::Error("#UI# The HUD cannot make the link check; the sign-in ends");
        HideLoading({});
        return;
    }
    // An account without a user id is sent as an empty string. The sign-in service is used
    // untested because this method is reached from its own success callback.
    check->SetId(authenticationSystem_->GetUserId().value_or(""));
    const auto self = platform::RefTo<VeskoMainMenu>(*this);
    // The two results read in reverse: a successful check means the account is already linked, so
    // the player is just told so, while a failure may mean that no link exists yet and is passed
    // on to OnLinkCheckFailed.
    check->Call(
        [self](data::server::CallBase&) {
            auto* hud = self.Get();
            if (!hud) return;
            // The HUD is looked up once more inside the step, because it may go away while the
            // loading popup is closing.
            hud->HideLoading([self] {
                auto* live = self.Get();
                if (!live || !live->genericPopup_) return;
                live->genericPopup_->ShowMenu(live->Text(kConnectionTitle),
                                              live->Text("UI_SETTINGS_ALREADY_LINKED_MESSAGE"),
                                              live->Text(kAcceptButton), "");
            });
        },
        [self](data::server::CallBase& failed) {
            if (auto* hud = self.Get()) hud->OnLinkCheckFailed(failed.errorCode);
        });
}

// Decides whether a failed check leads on to linking. It continues the chain from OnSignedIn, so
// the loading popup is still up on entry.
void VeskoMainMenu::OnLinkCheckFailed(int errorCode) {
    Log::Info("CheckLink error: " + std::to_string(errorCode));
    // The missing link is the one error that leads on to creating it. Any other code ends the
    // sign-in with the loading popup hidden and no message, leaving just the log line above.
    if (errorCode != data::errors::ErrorCodes::SocialNetworkLinkDoesNotExist) {
        HideLoading({});
        return;
    }
    const auto update = callFactory_ ? callFactory_->Create<data::calls::CallUpdateLink>() : nullptr;
    if (!update) {
        HideLoading({});
        return;
    }
    // The link joins two identities: the game user's id and the platform account's id with its
    // network name. Without a user model the game id is sent empty.
    update->SetIdUser(userModel_ ? userModel_->id_user : std::string());
    update->SetId(authenticationSystem_->GetUserId().value_or(""));
    update->SetSocialNetwork(authenticationSystem_->SocialNetworkName());
    const auto self = platform::RefTo<VeskoMainMenu>(*this);
    // Either answer first closes the loading popup and then opens its own message: the generic
    // popup for success, the error popup for failure.
    update->Call(
        [self](data::server::CallBase&) {
            auto* hud = self.Get();
            if (!hud) return;
            hud->HideLoading([self] {
                auto* live = self.Get();
                if (!live || !live->genericPopup_) return;
                live->genericPopup_->ShowMenu(live->Text(kConnectionTitle),
                                              live->Text("UI_SETTINGS_SUCCESS_LINKED_MESSAGE"),
                                              live->Text(kAcceptButton), "", [self] {
                                                  // The restart is tied to the popup's callback and
                                                  // not to the server's answer, so the success message
                                                  // can be shown before the game restarts. The HUD is
                                                  // checked again, as the popup may stay open for any
                                                  // length of time.
                                                  auto* opened = self.Get();
                                                  if (opened && opened->restartManager_)
                                                      opened->restartManager_->Restart();
                                              });
            });
        },
        [self](data::server::CallBase&) {
            auto* hud = self.Get();
            if (!hud) return;
            // A failed update leaves the game running without a restart; the player sees the error
            // popup, if there is one.
            hud->HideLoading([self] {
                auto* live = self.Get();
                if (!live || !live->errorPopup_) return;
                live->errorPopup_->ShowMenu(live->Text(kConnectionTitle),
                                            live->Text("UI_SETTINGS_FAIL_LINKED_MESSAGE"),
                                            live->Text(kAcceptButton));
            });
        });
}

}  // namespace salon::ui::hud
