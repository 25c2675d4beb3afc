#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/outside/SupportDeskUser.h"
#include "services/notifications/PushHandlerHook.h"
#include "services/support/IHelpProviderService.h"
#include "services/support/SupportDeskSettings.h"

namespace platform {
class IPreferences;
namespace outside {
class ISupportDeskSdk;
class IPushMessagingSdk;
struct PushMessage;
}  // namespace outside
}  // namespace platform
namespace data::account {
class UserModel;
}

namespace services::support {

// Drives the support-desk SDK. Before every show (and once when made) it installs the SDK with the
// settings' keys, logs the player in under the server user id and registers the stored push token. While
// it lives it registers every new push token with the SDK and hands it the push messages that came from
// the support desk.
class SupportDeskProvider : public IHelpProviderService {
  public:
    // The "origin" a push message from the support desk carries.
    static constexpr const char* kSupportOrigin = "helpshift";

    SupportDeskProvider(std::shared_ptr<const data::account::UserModel> userModel,
                        std::shared_ptr<platform::outside::ISupportDeskSdk> sdk,
                        std::shared_ptr<platform::outside::IPushMessagingSdk> pushSdk,
                        std::shared_ptr<const platform::IPreferences> preferences,
                        SupportDeskSettings settings);

    void ShowConversation() override;
    // The FAQ index.
    void ShowFAQS() override { ShowFAQS(std::string()); }
    // The FAQ section of that id; the index when the id is empty.
    void ShowFAQS(const std::string& section);

    [[nodiscard]] const std::optional<platform::outside::SupportDeskUser>& user() const { return user_; }
    [[nodiscard]] const SupportDeskSettings& settings() const { return settings_; }

  private:
    void ConfigureUser();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::outside::PushMessage& message);

    std::shared_ptr<const data::account::UserModel> userModel_;
    std::shared_ptr<platform::outside::ISupportDeskSdk> sdk_;
    std::shared_ptr<const platform::IPreferences> preferences_;
    SupportDeskSettings settings_;
    std::optional<platform::outside::SupportDeskUser> user_;
    // Last member: its handlers point at this provider, so they go first.
    platform::Subscription pushHook_;
};

}  // namespace services::support
