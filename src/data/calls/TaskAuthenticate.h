#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/routines/Routine.h"
#include "platform/subscription/SubscriptionSlot.h"

namespace platform {
class IPreferences;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
struct LoginOkEvent;
}  // namespace core::messaging
namespace data::server {
class CallFactory;
class CoreServerSettings;
}  // namespace data::server

namespace data::account {
class IPlatformSignIn;
class UserModel;
}  // namespace data::account

namespace data::calls {

// The start-up step that signs the player in to the platform's games service without holding the start up
// for more than five seconds. Signing in is tried automatically once per installation, or again when an
// earlier sign-in succeeded and its session is gone. After a sign-in within the limit, the first
// LoginOkEvent links the platform account to the game account when the server does not know the link.
class TaskAuthenticate : public platform::Cloneable<TaskAuthenticate, core::kernel::Task> {
  public:
    static constexpr float SOCIAL_AUTH_TIMEOUT_SECONDS = 5.0f;
    static constexpr const char* kHasBeenAuthenticated = "HasBeenAuthenticated";
    static constexpr const char* kHasTriedAuthentication = "HasTriedAuthentication";

    void Inject(platform::DiContainer& container) override;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskAuthenticate";

  private:
    void SignIn();
    platform::Routine TimeLimit();
    void OnLoginOk(const core::messaging::LoginOkEvent& event);
    void LinkAccount();
    [[nodiscard]] std::weak_ptr<TaskAuthenticate> Self();

    std::shared_ptr<account::IPlatformSignIn> authenticateSystem_;
    std::shared_ptr<account::UserModel> userModel_;
    std::shared_ptr<server::CallFactory> callFactory_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<server::CoreServerSettings> serverSettings_;
    std::shared_ptr<platform::IPreferences> preferences_;
    platform::SubscriptionSlot loginOkSubscription_;  // the link step, until the first login
    bool timeout_ = false;
};

}  // namespace data::calls
