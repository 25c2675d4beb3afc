/*
 * Runs the options screen's actions, the longest being the sign-in. That goes from the switch to
 * the loading popup, then the authentication, then the account link, and ends in a popup or a
 * silent close. The steps answer through callbacks holding weak pointers, so an answer that comes
 * after the controller is gone is dropped. Failed sign-ins and finished link checks end by setting
 * the switch from the stored preference, not from what the player pressed.
 */
#include "salon/ui/menus/options/OptionsMenuController.h"

#include "core/kernel/RestartManager.h"
#include "modules/managers/Primary/IManagerService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/signin/IAuthenticationSystem.h"
#include "services/signin/IPlatformLinkService.h"
#include "services/support/IHelpSystem.h"

namespace salon::ui::menus {

using framework::ErrorPopupController;
using framework::GenericPopupController;
using framework::LoadingPopupController;
using platform::Log;
using services::signin::LinkOutcome;

void OptionsMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    lazyHelpSystem_ = platform::Lazy<services::support::IHelpSystem>(container);
    // helpSystem is left null on purpose, so that OnSupportButtonClicked falls through to the lazy
    // one. A caller of InjectServices can hand over a ready one instead.
    InjectServices({.helpSystem = nullptr,
                    .uiSystem = container.TryResolve<framework::VeskoUISystem>(),
                    .managersService = container.TryResolve<modules::managers::Primary::IManagerService>(),
                    .nativeInAppSystem = container.TryResolveRef<services::purchases::INativeInAppSystem>(),
                    .authenticationSystem = container.TryResolve<services::signin::IAuthenticationSystem>(),
                    .linkService = container.TryResolve<services::signin::IPlatformLinkService>(),
                    .restartManager = container.TryResolve<core::kernel::RestartManager>(),
                    .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
                    .localization = container.TryResolve<platform::Localization>(),
                    .preferences = container.TryResolve<platform::IPreferences>()});
}

// The controller must already be owned by a shared_ptr when this is called, otherwise
// shared_from_this throws.
std::weak_ptr<OptionsMenuController> OptionsMenuController::Weak() {
    return std::static_pointer_cast<OptionsMenuController>(shared_from_this());
}

std::string OptionsMenuController::Text(const char* key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
}

void OptionsMenuController::OnConnectButtonToggled(bool isOn) {
    if (isOn) {
        Log::Info("#SAVEPROGRESS# Authenticating...");
        Authenticate();
    } else {
        Log::Info("#SAVEPROGRESS# Loging off...");
        LogOff();
    }
}

void OptionsMenuController::Authenticate() {
    const auto system = services_.uiSystem.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    // Both are needed, because the sign-in is started from the popup's callback. When one is
    // missing the switch is put back to the stored state, since no answer will come to correct it.
    if (!loading || !services_.authenticationSystem) {
        Log::Error("#SAVEPROGRESS# No loading popup or sign-in system; the sign-in is not started");
        RefreshSignInState();
        return;
    }
    // The sign-in starts from the popup's callback and not beside it, so the popup is up before an
    // answer tries to hide it.
    loading->ShowMenu([self = Weak()] {
        const auto controller = self.lock();
        if (!controller) return;
        controller->services_.authenticationSystem->Authenticate(
            [self](const std::optional<std::string>&) {
                if (const auto live = self.lock()) live->OnAuthenticationSucceed();
            },
            [self](const std::string& message) {
                if (const auto live = self.lock()) live->OnAuthenticationError(message);
            });
    });
}

// The preference is not touched, so the switch returns to what it was: off for a player who never
// signed in, on for one whose stored value is 1.
void OptionsMenuController::OnAuthenticationError(const std::string& message) {
    HideLoading();
    Log::Error("OnSocialConnectButtonClick Authenticate error: " + message);
    if (const auto view = menu.Get()) view->Refresh();
    RefreshSignInState();
}

// The preference is written before anything is redrawn, because the sign-in widget reads it. The
// loading popup stays up here; OnLinkChecked hides it once the link is settled.
void OptionsMenuController::OnAuthenticationSucceed() {
    if (services_.preferences)
        services_.preferences->SetInt(services::signin::IAuthenticationSystem::kHasBeenAuthenticated, 1);
    if (const auto view = menu.Get()) view->Refresh();
    CheckLink();
}

void OptionsMenuController::CheckLink() {
    if (!services_.linkService) {
        Log::Error("#SAVEPROGRESS# No account-link service; the link is not checked");
        // Reported as a failed check so that the usual ending still hides the loading popup and
        // sets the switch.
        OnLinkChecked(LinkOutcome::CheckFailed);
        return;
    }
    services_.linkService->LinkAccount([self = Weak()](LinkOutcome outcome) {
        if (const auto controller = self.lock()) controller->OnLinkChecked(outcome);
    });
}

// The result popup is shown from the callback given to HideLoading, so it does not open over the
// loading popup. The texts and controllers are captured by value because that callback can run
// after this method has returned.
void OptionsMenuController::OnLinkChecked(LinkOutcome outcome) {
    const auto system = services_.uiSystem.Get();
    const auto generic = system ? system->Controller<GenericPopupController>() : nullptr;
    const auto error = system ? system->Controller<ErrorPopupController>() : nullptr;
    const std::string title = Text("UI_SETTINGS_CONNECTION");
    const std::string accept = Text("UI_ACCEPT");
    switch (outcome) {
        case LinkOutcome::AlreadyLinked:
            HideLoading([generic, title, accept, text = Text("UI_SETTINGS_ALREADY_LINKED_MESSAGE")] {
                if (generic) generic->ShowMenu(title, text, accept, "");
            });
            break;
        case LinkOutcome::Linked:
            // The restart manager is captured as a reference and looked up only when the popup
            // calls back, as it may be gone by then.
            HideLoading([generic, title, accept, text = Text("UI_SETTINGS_SUCCESS_LINKED_MESSAGE"),
                         restart = services_.restartManager] {
                if (!generic) return;
                // The game account changed: the game starts again on it once the player has seen why.
                generic->ShowMenu(title, text, accept, "", [restart] {
                    if (const auto manager = restart.Get()) manager->Restart();
                });
            });
            break;
        case LinkOutcome::LinkFailed:
            HideLoading([error, title, accept, text = Text("UI_SETTINGS_FAIL_LINKED_MESSAGE")] {
                if (error) error->ShowMenu(title, text, accept);
            });
            break;
        case LinkOutcome::CheckFailed:
            // No message is shown for a check that failed; the loading popup just closes.
            HideLoading();
            break;
    }
    // Runs for each outcome and does not wait for the popup to finish hiding.
    RefreshSignInState();
}

void OptionsMenuController::HideLoading(std::function<void()> then) {
    const auto system = services_.uiSystem.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    // With no popup there is nothing to wait for, so the next step runs at once and its message is
    // not lost.
    if (!loading) {
        if (then) then();
        return;
    }
    auto sequence = loading->HideMenu();
    // Appended to the hide sequence, so it runs after the steps already in it.
    if (then) sequence->AppendCallback(std::move(then));
}

void OptionsMenuController::RefreshSignInState() const {
    const auto view = menu.Get();
    if (const auto widget = view ? view->SignInWidget() : nullptr) widget->RefreshState();
}

void OptionsMenuController::LogOff() {
    if (services_.authenticationSystem) services_.authenticationSystem->SignOff();
}

void OptionsMenuController::OnRestoreButtonClicked() {
    const auto store = services_.nativeInAppSystem.Get();
    // All three are checked before the loop, so a restore never stops halfway for want of one of
    // them.
    if (!services_.gameStaticModel || !store || !services_.managersService) {
        Log::Error("#UI# Options: no game data, store or managers; nothing is restored");
        return;
    }
    for (const auto& [id, inApp] : services_.gameStaticModel->inApps) {
        // The order guards the dereferences: first the entry, then its sku, and only then is the
        // store asked. Products without a sku are passed over.
        if (!inApp || !inApp->sku || !store->HasPurchased(*inApp->sku)) continue;
        // Each manager of an owned product is hired, again on each press. Two owned products with
        // two managers and one give three calls.
        for (const std::string& manager : inApp->managers) services_.managersService->HireManager(manager);
    }
}

void OptionsMenuController::OnSupportButtonClicked() {
    // An injected help system wins; otherwise the lazy one is resolved at this point.
    const auto help = services_.helpSystem ? services_.helpSystem : lazyHelpSystem_.Get();
    if (help)
        help->ShowFAQS();
    else
        Log::Error("#UI# Options: no support desk; the questions page cannot open");
}

}  // namespace salon::ui::menus
