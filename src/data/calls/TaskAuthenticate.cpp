#include "data/calls/TaskAuthenticate.h"

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginOkEvent.h"
#include "data/account/IPlatformSignIn.h"
#include "data/account/UserModel.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallUpdateLink.h"
#include "data/errors/ErrorCodes.h"
#include "data/server/CallFactory.h"
#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/routines/Waits.h"

namespace data::calls {

void TaskAuthenticate::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    _authenticateSystem = container.Resolve<account::IPlatformSignIn>();
    _userModel = container.Resolve<account::UserModel>();
    callFactory_ = container.Resolve<server::CallFactory>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    serverSettings = container.Resolve<server::CoreServerSettings>();
    _preferences = container.Resolve<platform::IPreferences>();
}

std::weak_ptr<TaskAuthenticate> TaskAuthenticate::Self() {
    return std::static_pointer_cast<TaskAuthenticate>(shared_from_this());
}

void TaskAuthenticate::DoStart() {
    if (serverSettings && serverSettings->AvoidSocialLinking()) {
        Complete();
        return;
    }
    if (!_authenticateSystem) {
        // Tasks cannot fail: without a sign-in service the start goes on unlinked.
        platform::Log::Error(
            "TaskAuthenticate has no platform sign-in; the account is not linked in this run.");
        Complete();
        return;
    }
    const bool hasBeenAuthenticated = _preferences && _preferences->GetInt(kHasBeenAuthenticated, 0) != 0;
    if (hasBeenAuthenticated && !_authenticateSystem->IsAuthenticated()) {
        // The player signed in before and the platform session is gone: sign in again.
        StartRoutine(TimeLimit());
        SignIn();
        return;
    }
    if (_preferences && _preferences->GetInt(kHasTriedAuthentication, 0) != 0) {
        Complete();
        return;
    }
    StartRoutine(TimeLimit());
    if (_preferences) _preferences->SetInt(kHasTriedAuthentication, 1);
    SignIn();
}

void TaskAuthenticate::SignIn() {
    const auto self = Self();
    _authenticateSystem->Authenticate(
        [self](const std::optional<std::string>&) {
            const auto task = self.lock();
            if (!task || task->_timeout) return;
            if (task->messageBus_) {
                task->loginOkSubscription_ =
                    task->messageBus_->SubscribeToGlobalBus<core::messaging::LoginOkEvent>(
                        core::messaging::MessageHandler<core::messaging::LoginOkEvent>(
                            self, &TaskAuthenticate::OnLoginOk));
            }
            task->Complete();
        },
        [self](const std::string&) {
            const auto task = self.lock();
            if (!task || task->_timeout) return;
            task->Complete();
        });
}

platform::Routine TaskAuthenticate::TimeLimit() {
    _timeout = false;
    co_await platform::WaitForSeconds(SOCIAL_AUTH_TIMEOUT_SECONDS);
    if (IsCompleted()) co_return;
    _timeout = true;
    Complete();
}

void TaskAuthenticate::OnLoginOk(const core::messaging::LoginOkEvent&) {
    // The link is looked at once per run.
    loginOkSubscription_.Unsubscribe();
    LinkAccount();
}

void TaskAuthenticate::LinkAccount() {
    if (_userModel && _userModel->IsUserModelLinked()) return;
    const auto check = callFactory_ ? callFactory_->Create<CallCheckLink>() : nullptr;
    if (!check || !_authenticateSystem || !_authenticateSystem->IsAuthenticated()) return;
    const std::string platformUserId = _authenticateSystem->GetUserId().value_or("");
    check->SetId(platformUserId);
    const auto self = Self();
    check->Call(nullptr, [self, platformUserId](server::CallBase& failed) {
        if (failed.errorCode != errors::ErrorCodes::SocialNetworkLinkDoesNotExist) return;
        const auto task = self.lock();
        if (!task) return;
        const auto update = task->callFactory_->Create<CallUpdateLink>();
        if (!update) return;
        update->SetIdUser(task->_userModel ? task->_userModel->id_user : std::string());
        update->SetId(platformUserId);
        update->SetSocialNetwork(task->_authenticateSystem->SocialNetworkName());
        update->Call(nullptr, nullptr);
    });
}

}  // namespace data::calls
