/*
 * Passes the account layer's sign-in requests to the platform's authentication system. With a null
 * system the queries answer with an empty name, false or no id.
 */
#include "services/signin/PlatformSignIn.h"

#include <utility>

#include "services/signin/IAuthenticationSystem.h"

namespace services::signin {

PlatformSignIn::PlatformSignIn(std::shared_ptr<IAuthenticationSystem> system) : system_(std::move(system)) {}

std::string PlatformSignIn::SocialNetworkName() const {
    return system_ ? system_->SocialNetworkName() : std::string();
}

void PlatformSignIn::Authenticate(OnSucceed onSucceed, OnError onError) {
    // A missing system is reported through onError at once, so the caller is not left waiting for
    // an answer.
    if (!system_) {
        if (onError) onError("no platform sign-in on this device");
        return;
    }
    system_->Authenticate(std::move(onSucceed), std::move(onError));
}

bool PlatformSignIn::IsAuthenticated() const { return system_ && system_->IsAuthenticated(); }

std::optional<std::string> PlatformSignIn::GetUserId() const {
    return system_ ? system_->GetUserId() : std::nullopt;
}

}  // namespace services::signin
