/*
 * Runs a platform sign-in against a time limit and completes the task on whichever ends first.
 * DoStart decides whether to sign in at all; if so, it starts TimeLimit and then SignIn, which
 * share timeout_ so that late answers are ignored. A sign-in within the limit also subscribes to
 * LoginOkEvent, so the account link is checked after the task has completed.
 */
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
    authenticateSystem_ = container.Resolve<account::IPlatformSignIn>();
    userModel_ = container.Resolve<account::UserModel>();
    callFactory_ = container.Resolve<server::CallFactory>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    serverSettings_ = container.Resolve<server::CoreServerSettings>();
    preferences_ = container.Resolve<platform::IPreferences>();
}

// Callbacks take this weak pointer, so a pending sign-in or call does not keep the task alive;
// each locks it before use.
std::weak_ptr<TaskAuthenticate> TaskAuthenticate::Self() {
    return std::static_pointer_cast<TaskAuthenticate>(shared_from_this());
}

void TaskAuthenticate::DoStart() {
    if (serverSettings_ && serverSettings_->AvoidSocialLinking()) {
        Complete();
        return;
    }
    if (!authenticateSystem_) {
        // Tasks cannot fail: without a sign-in service the start goes on unlinked.
        platform::Log::Error(
            "TaskAuthenticate has no platform sign-in; the account is not linked in this run.");
        Complete();
        return;
    }
    const bool hasBeenAuthenticated = preferences_ && preferences_->GetInt(kHasBeenAuthenticated, 0) != 0;
    if (hasBeenAuthenticated && !authenticateSystem_->IsAuthenticated()) {
        // The player signed in before and the platform session is gone: sign in again.
        StartRoutine(TimeLimit());
        SignIn();
        return;
    }
    // With a try recorded, an earlier sign-in whose session still lives completes here at once,
    // while one whose session is gone has already gone to SignIn above. Without preferences
    // neither flag can be read, so each run signs in.
    if (preferences_ && preferences_->GetInt(kHasTriedAuthentication, 0) != 0) {
        Complete();
        return;
    }
    StartRoutine(TimeLimit());
    // Recorded before the answer is known, so a refusal or a timeout also counts as the one
    // automatic try.
    if (preferences_) preferences_->SetInt(kHasTriedAuthentication, 1);
    SignIn();
}

void TaskAuthenticate::SignIn() {
    const auto self = Self();
    authenticateSystem_->Authenticate(
        [self](const std::optional<std::string>&) {
            const auto task = self.lock();
            // After a timeout the task is already complete: a late success must not complete it
            // again or set up the link step.
            if (!task || task->timeout_) return;
            // Subscribing comes before Complete, because completing lets the start-up go on and an
            // event sent before the subscription would be missed.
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
            if (!task || task->timeout_) return;
            task->Complete();
        });
}

platform::Routine TaskAuthenticate::TimeLimit() {
    timeout_ = false;
    co_await platform::WaitForSeconds(SOCIAL_AUTH_TIMEOUT_SECONDS);
    // An answer after 2 seconds has completed the task, so the routine just returns at 5. With no
    // answer by then, the flag is raised first and the task completed next.
    if (IsCompleted()) co_return;
    timeout_ = true;
    Complete();
}

void TaskAuthenticate::OnLoginOk(const core::messaging::LoginOkEvent&) {
    // The link is looked at once per run.
    loginOkSubscription_.Unsubscribe();
    LinkAccount();
}

// Creates a link only when the check fails with SocialNetworkLinkDoesNotExist; a successful check
// or another error changes nothing. An account already marked as linked is not checked.
void TaskAuthenticate::LinkAccount() {
    if (userModel_ && userModel_->IsUserModelLinked()) return;
    const auto check = callFactory_ ? callFactory_->Create<CallCheckLink>() : nullptr;
    if (!check || !authenticateSystem_ || !authenticateSystem_->IsAuthenticated()) return;
    const std::string platformUserId = authenticateSystem_->GetUserId().value_or("");
    check->SetId(platformUserId);
    const auto self = Self();
    // The id is captured by value, so the update links the same id that was checked.
    check->Call(nullptr, [self, platformUserId](server::CallBase& failed) {
        if (failed.errorCode != errors::ErrorCodes::SocialNetworkLinkDoesNotExist) return;
        const auto task = self.lock();
        if (!task) return;
        const auto update = task->callFactory_->Create<CallUpdateLink>();
        if (!update) return;
        update->SetIdUser(task->userModel_ ? task->userModel_->id_user : std::string());
        update->SetId(platformUserId);
        update->SetSocialNetwork(task->authenticateSystem_->SocialNetworkName());
        // Nothing waits for the outcome: the task was completed before this step began.
        update->Call(nullptr, nullptr);
    });
}

}  // namespace data::calls
