/*
 * Imitates a sign-in without any service: the forced flag decides the outcome, and the callback
 * runs before Authenticate returns.
 */
#include "services/signin/EditorAuthenticationSystem.h"

namespace services::signin {

// The null analytics provider means this report can only write the preference.
EditorAuthenticationSystem::EditorAuthenticationSystem(std::shared_ptr<platform::IPreferences> preferences)
    : report_(nullptr, std::move(preferences), {}) {}

void EditorAuthenticationSystem::Authenticate(OnSucceed onSucceed, OnError onError) {
    onAuthenticationSucceed_ = std::move(onSucceed);
    onAuthenticationError_ = std::move(onError);
    authenticated_ = forceEditorSocial_;
    if (authenticated_) {
        report_.SetHasBeenAuthenticated(true);
        if (onAuthenticationSucceed_) onAuthenticationSucceed_(GetUserId());
    } else if (onAuthenticationError_) {
        onAuthenticationError_("Force user social is false, so authentication error");
    }
}

// Clearing the forced flag after a sign-in also makes this return none, since IsAuthenticated
// requires both flags.
std::optional<std::string> EditorAuthenticationSystem::GetUserId() const {
    if (!IsAuthenticated()) return std::nullopt;
    return forcedEditorSocialUserId_;
}

}  // namespace services::signin
