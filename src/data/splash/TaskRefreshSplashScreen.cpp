/*
 * Shows the splash screen when the task starts and answers refused logins with a popup. Inject
 * resolves the services, hides both popups and subscribes OnLoginError, which picks a popup by
 * error code. DoStart works apart from that: it shows the screen, may press its enter step, and
 * completes without touching the subscription, which OnDestroy ends.
 */
#include "data/splash/TaskRefreshSplashScreen.h"

#include "core/kernel/GameSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginErrorEvent.h"
#include "core/messaging/MessageHandler.h"
#include "core/ui/LoadingScreen.h"
#include "core/ui/NewVersionPopup.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/splash/LoginErrorPopup.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/World.h"

namespace data::splash {

using core::messaging::LoginErrorEvent;

void TaskRefreshSplashScreen::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    gameData_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    messageBus_ = container.TryResolve<core::messaging::IMessageBusGlobalSubscriber>();
    gameSettings_ = container.TryResolve<core::kernel::GameSettings>();
    application_.Inject(container);
    // Both popups are prepared before the message bus check, so they start hidden even when no bus
    // is there to open them.
    if (const auto popup = newVersionPopup_.Get()) {
        popup->Initialize();
        popup->HideInstantly();
    }
    if (const auto popup = errorPopup_.Get()) {
        popup->Initialize();
        popup->HideInstantly();
    }
    if (!messageBus_) {
        platform::Log::Error(
            "#UI# TaskRefreshSplashScreen has no message bus; a refused login shows no popup");
        return;
    }
    // The handler is handed a weak pointer, so the subscription stored in this task does not own
    // the task in return. shared_from_this needs a shared_ptr to own the task already, so Inject
    // can't run from a constructor.
    const std::weak_ptr<TaskRefreshSplashScreen> self =
        std::static_pointer_cast<TaskRefreshSplashScreen>(shared_from_this());
    loginErrorSubscription_ = messageBus_->Subscribe<LoginErrorEvent>(
        core::messaging::MessageHandler<LoginErrorEvent>(self, &TaskRefreshSplashScreen::OnLoginError));
}

void TaskRefreshSplashScreen::OnDestroy() {
    loginErrorSubscription_.Unsubscribe();
    Task::OnDestroy();
}

// Completes in the same call, without waiting for the show to finish, and also when no splash
// screen is set, so a missing screen is logged but does not hold up the tasks behind this one.
void TaskRefreshSplashScreen::DoStart() {
    if (const auto splash = splashScreen.Get()) {
        splash->Initialize();
        splash->HideInstantly();
        (void)splash->Show();
        splash->GainFocus();
        if (enterOnStart) splash->OnEnterButtonClick();
    } else {
        platform::Log::Error("#UI# TaskRefreshSplashScreen has no splash screen to show");
    }
    Complete();
}

// The update code is tested first because it has its own popup; None shows nothing, and other
// codes go to the login-error popup.
void TaskRefreshSplashScreen::OnLoginError(const LoginErrorEvent& event) {
    if (event.errorCode == errors::ErrorCodes::ClientVersionRequireUpdate) {
        ForceUpdate();
    } else if (event.errorCode != errors::ErrorCodes::None) {
        ShowError(event.errorCode);
    }
}

void TaskRefreshSplashScreen::ForceUpdate() {
    platform::Log::Info("#UI# The server wants a newer client; showing the new-version popup");
    const auto popup = newVersionPopup_.Get();
    if (!popup) {
        platform::Log::Error("#UI# TaskRefreshSplashScreen has no new-version popup to show");
        return;
    }
    (void)popup->Show();
    popup->GainFocus();
}

void TaskRefreshSplashScreen::ShowError(int errorCode) {
    platform::Log::Info("#UI# Login refused with error code " + platform::ToText(errorCode) +
                        "; showing the login-error popup");
    const auto popup = errorPopup_.Get();
    if (!popup) {
        platform::Log::Error("#UI# TaskRefreshSplashScreen has no login-error popup to show");
        return;
    }
    // The code is set before the show, so the popup already has it when it appears.
    popup->SetData(errorCode);
    (void)popup->Show();
    popup->GainFocus();
}

void TaskRefreshSplashScreen::OnForceUpdateAlertClick(const std::string& text) {
    (void)text;
    auto* application = application_.Get(*this);
    // Without the application service or the settings the click does nothing.
    if (application && gameSettings_) application->OpenURL(gameSettings_->URL_GOOGLE_PLAY);
}

}  // namespace data::splash
