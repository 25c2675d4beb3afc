#include "services/support/SupportDeskProvider.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/account/UserModel.h"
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
    : _userModel(std::move(userModel)),
      _sdk(std::move(sdk)),
      _preferences(std::move(preferences)),
      _settings(std::move(settings)) {
    if (_sdk) {
        _sdk->SetEventHandler([](const std::string& event, const std::string& detail) {
            platform::Log::Info(std::string(kLogTag) + event + (detail.empty() ? "" : ": " + detail));
        });
    }
    ConfigureUser();
    _pushHook = notifications::HookPushHandlers(
        pushSdk, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const platform::outside::PushMessage& message) { OnMessageReceived(message); },
        std::string(kLogTag) + "Push messaging could not be hooked: ");
}

void SupportDeskProvider::ShowConversation() {
    ConfigureUser();
    if (_sdk) _sdk->ShowConversation(_settings.DisplayOptions());
}

void SupportDeskProvider::ShowFAQS(const std::string& section) {
    ConfigureUser();
    if (!_sdk) return;
    if (section.empty()) {
        _sdk->ShowAllFaqs(_settings.DisplayOptions());
    } else {
        _sdk->ShowFaqSection(section, _settings.DisplayOptions());
    }
}

void SupportDeskProvider::ConfigureUser() {
    if (!_sdk) {
        platform::Log::Error(std::string(kLogTag) + "No support-desk SDK");
        return;
    }
    _sdk->Install(_settings.ApiKey, _settings.DomainName, _settings.AppIdAndroid, _settings.InstallOptions());
    const std::string userId = _userModel ? _userModel->id_user : std::string();
    _user = _sdk->BuildUser(userId, std::nullopt, userId);
    _sdk->Login(*_user);
    const std::string token =
        _preferences ? _preferences->GetString(notifications::PushTokenUploader::kLastTokenKey, "")
                     : std::string();
    if (!token.empty()) _sdk->RegisterDeviceToken(token);
}

void SupportDeskProvider::OnTokenReceived(const std::string& token) {
    if (_sdk) _sdk->RegisterDeviceToken(token);
}

void SupportDeskProvider::OnMessageReceived(const platform::outside::PushMessage& message) {
    const auto origin = message.data.find("origin");
    if (origin == message.data.end() || origin->second != kSupportOrigin) return;
    std::map<std::string, std::string> data(message.data.begin(), message.data.end());
    if (_sdk) _sdk->HandlePushNotification(data);
}

}  // namespace services::support
