#pragma once

#include <memory>
#include <string>

#include "platform/routines/Routine.h"

namespace platform {
class Component;
class DiContainer;
class IPreferences;
class Localization;
}  // namespace platform
namespace core::kernel {
struct GameSettings;
}
namespace data::server {
class CallFactory;
}

namespace services::notifications {

// The push-token upload rule. A token is sent to the server ("User/UpdateToken") while no accepted token
// is stored or the stored one was accepted under another application version; whether the new token
// differs from the stored one is not looked at. The server's acceptance stores the version and then the
// token; a failure deletes the stored token, so the next token event sends again.
class PushTokenUploader {
  public:
    static constexpr const char* kLastTokenKey = "last_token";
    static constexpr const char* kLastTokenVersionKey = "last_token_version";

    void Inject(platform::DiContainer& container);

    // Applies the rule to a token the push SDK reported; the upload runs as a routine on `host`.
    void OnTokenReceived(const std::string& token, platform::Component& host);

  private:
    platform::Routine Upload(std::string token);

    std::shared_ptr<const core::kernel::GameSettings> gameSettings_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace services::notifications
