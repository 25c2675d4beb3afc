/*
 * Links the signed-in platform account to the game account in up to two server calls. The check
 * call runs first; its success means the link exists, and one particular error code leads on to
 * the update call that makes it. The caller's callback travels through both steps and receives a
 * single LinkOutcome.
 */
#include "services/signin/PlatformLinkService.h"

#include <string>

#include "data/account/UserModel.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallUpdateLink.h"
#include "data/errors/ErrorCodes.h"
#include "data/server/CallFactory.h"
#include "platform/log/Log.h"
#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

using data::calls::CallCheckLink;
using data::calls::CallUpdateLink;
using data::server::CallBase;

PlatformLinkService::PlatformLinkService(std::shared_ptr<IAuthenticationSystem> authentication,
                                         std::shared_ptr<data::server::CallFactory> callFactory,
                                         std::shared_ptr<data::account::UserModel> userModel)
    : authentication_(std::move(authentication)),
      callFactory_(std::move(callFactory)),
      userModel_(std::move(userModel)) {}

// Without a call or a sign-in system the answer comes before this method returns, so callers must
// be ready for a synchronous callback.
void PlatformLinkService::LinkAccount(std::function<void(LinkOutcome)> onDone) {
    const auto check = callFactory_ ? callFactory_->Create<CallCheckLink>() : nullptr;
    if (!check || !authentication_) {
        platform::Log::Error("#SAVEPROGRESS# No server call or sign-in to check the account link with");
        if (onDone) onDone(LinkOutcome::CheckFailed);
        return;
    }
    // With no user id the check is still sent, with an empty id.
    check->SetId(authentication_->GetUserId().value_or(""));
    // The error handler holds the service weakly, so a pending call does not keep it alive. If the
    // service is gone by then, even a missing link is answered with CheckFailed.
    const auto self = weak_from_this();
    check->Call(
        [onDone](CallBase&) {
            if (onDone) onDone(LinkOutcome::AlreadyLinked);
        },
        [self, onDone](CallBase& failed) {
            platform::Log::Error("CheckLink error: " + std::to_string(failed.errorCode));
            const auto service = self.lock();
            if (service && failed.errorCode == data::errors::ErrorCodes::SocialNetworkLinkDoesNotExist) {
                service->UpdateLink(onDone);
                return;
            }
            if (onDone) onDone(LinkOutcome::CheckFailed);
        });
}

// Relies on LinkAccount having checked callFactory_ and authentication_; only the new call and the
// user model are tested here.
void PlatformLinkService::UpdateLink(const std::function<void(LinkOutcome)>& onDone) {
    const auto update = callFactory_->Create<CallUpdateLink>();
    if (!update) {
        if (onDone) onDone(LinkOutcome::LinkFailed);
        return;
    }
    update->SetIdUser(userModel_ ? userModel_->id_user : std::string());
    update->SetId(authentication_->GetUserId().value_or(""));
    update->SetSocialNetwork(authentication_->SocialNetworkName());
    update->Call(
        [onDone](CallBase&) {
            if (onDone) onDone(LinkOutcome::Linked);
        },
        [onDone](CallBase&) {
            if (onDone) onDone(LinkOutcome::LinkFailed);
        });
}

}  // namespace services::signin
