/*
 * Decides whether a reported push token has to go to the server and sends it. Two preferences
 * carry the decision across runs: the last accepted token and the application version it was
 * accepted under. The server's reply writes or clears them, and the next token event reads them.
 */
#include "services/notifications/PushTokenUploader.h"

#include "core/kernel/GameSettings.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/prefs/IPreferences.h"

namespace services::notifications {

void PushTokenUploader::Inject(platform::DiContainer& container) {
    gameSettings_ = container.Resolve<core::kernel::GameSettings>();
    callFactory_ = container.Resolve<data::server::CallFactory>();
    preferences_ = container.Resolve<platform::IPreferences>();
    localization_ = container.TryResolve<platform::Localization>();
}

void PushTokenUploader::OnTokenReceived(const std::string& token, platform::Component& host) {
    if (!preferences_ || !gameSettings_) {
        platform::Log::Error("#PushToken# No preferences or game settings: the push token is not uploaded");
        return;
    }
    const std::string lastToken = preferences_->GetString(kLastTokenKey, "");
    // The default of -1 stands for a version that was never stored.
    const float lastVersion = preferences_->GetFloat(kLastTokenVersionKey, -1.0f);
    // Exact comparison: the stored value is the very float this build wrote.
    if (lastToken.empty() || lastVersion != gameSettings_->APP_VERSION) {
        // With a token stored under version 1.5, a build whose APP_VERSION is 1.5 sends nothing
        // and one with 1.6 sends again.
        host.StartRoutine(Upload(token));
    }
}

// The token is taken by value so that the coroutine frame owns a copy; a reference could dangle if
// the body runs after the caller has returned.
platform::Routine PushTokenUploader::Upload(std::string token) {
    auto call = callFactory_ ? callFactory_->Create<data::calls::CallUserUpdateToken>() : nullptr;
    if (!call) co_return;
    // Without a localization service the language sent is English.
    const auto language = localization_ ? localization_->DeviceLanguage() : platform::SystemLanguage::English;
    call->SetLanguage(platform::ToString(language));
    call->SetToken(token);
    // The callbacks hold what they write to, not this uploader, which may be gone by the reply.
    call->Call(
        [preferences = preferences_, version = gameSettings_->APP_VERSION, token](data::server::CallBase&) {
            // Both values are needed to hold back the next upload. The failure callback drops only
            // the token, which is enough, since an empty token alone leads to sending.
            preferences->SetFloat(kLastTokenVersionKey, version);
            preferences->SetString(kLastTokenKey, token);
        },
        [preferences = preferences_](data::server::CallBase&) { preferences->DeleteKey(kLastTokenKey); });
}

}  // namespace services::notifications
