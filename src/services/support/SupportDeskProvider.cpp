/*
 * Connects the support-desk SDK to the player's account and to push messaging. Construction sets
 * the event log, configures the user and then hooks the push handlers; each later show configures
 * the user again before opening a page. A missing SDK is logged on each configuration and the
 * requests then do nothing.
 */
#include "services/support/SupportDeskProvider.h"

#include <map>
#include <utility>

#include "data/account/UserModel.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"
#include "platform/outside/IPushMessagingSdk.h"
#include "platform/outside/ISupportDeskSdk.h"
#include "platform/prefs/IPreferences.h"
#include "services/notifications/PushTokenUploader.h"

namespace services::support {

namespace {
constexpr const char* kLogTag = "#SupportDesk# ";
}

SupportDeskProvider::SupportDeskProvider(std::shared_ptr<const data::account::UserModel> userModel,
                                         std::shared_ptr<platform::outside::ISupportDeskSdk> sdk,
                                         std::shared_ptr<platform::outside::IPushMessagingSdk> pushSdk,
                                         std::shared_ptr<const platform::IPreferences> preferences,
                                         SupportDeskSettings settings)
    : userModel_(std::move(userModel)),
      sdk_(std::move(sdk)),
      preferences_(std::move(preferences)),
      settings_(std::move(settings)) {
    if (sdk_) {
        // The handler captures nothing from this object, so it stays valid even if the SDK
        // outlives the provider.
        sdk_->SetEventHandler([](const std::string& event, const std::string& detail) {
            platform::Log::Info(std::string(kLogTag) + event + (detail.empty() ? "" : ": " + detail));
        });
    }
    ConfigureUser();
    // The handlers capture a raw this, so they must not outlive the provider; pushHook_ holds
    // their subscription.
    pushHook_ = notifications::HookPushHandlers(
        pushSdk, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const platform::outside::PushMessage& message) { OnMessageReceived(message); },
        std::string(kLogTag) + "Push messaging could not be hooked: ");
}

void SupportDeskProvider::ShowConversation() {
    // Configuring again picks up a user id or stored push token that changed since the last call.
    ConfigureUser();
    if (sdk_) sdk_->ShowConversation(settings_.DisplayOptions());
}

void SupportDeskProvider::ShowFAQS(const std::string& section) {
    ConfigureUser();
    if (!sdk_) return;
    if (section.empty()) {
        sdk_->ShowAllFaqs(settings_.DisplayOptions());
    } else {
        sdk_->ShowFaqSection(section, settings_.DisplayOptions());
    }
}

void SupportDeskProvider::ConfigureUser() {
    if (!sdk_) {
        platform::Log::Error(std::string(kLogTag) + "No support-desk SDK");
        return;
    }
    sdk_->Install(settings_.ApiKey, settings_.DomainName, settings_.AppIdAndroid, settings_.InstallOptions());
    // Without a user model the id is empty, and the login is still made with it.
    const std::string userId = userModel_ ? userModel_->id_user : std::string();
    user_ = sdk_->BuildUser(userId, std::nullopt, userId);
    sdk_->Login(*user_);
    const std::string token =
        preferences_ ? preferences_->GetString(notifications::PushTokenUploader::kLastTokenKey, "")
                     : std::string();
    // Covers a token that was stored before the push handlers were hooked; later ones arrive
    // through OnTokenReceived.
    if (!token.empty()) sdk_->RegisterDeviceToken(token);
}

void SupportDeskProvider::OnTokenReceived(const std::string& token) {
    if (sdk_) sdk_->RegisterDeviceToken(token);
}

void SupportDeskProvider::OnMessageReceived(const platform::outside::PushMessage& message) {
    const auto origin = message.data.find("origin");
    // A message with no origin, or with one other than kSupportOrigin, is ignored here.
    if (origin == message.data.end() || origin->second != kSupportOrigin) return;
    std::map<std::string, std::string> data(message.data.begin(), message.data.end());
    if (sdk_) sdk_->HandlePushNotification(data);
}

}  // namespace services::support
