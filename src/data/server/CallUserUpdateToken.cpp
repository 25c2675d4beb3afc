/*
 * Builds the push token call in two steps: Inject fetches the player and the settings, then
 * OnInjected copies their current values into parameters, with language and token added later
 * through the setters.
 */
#include "data/server/CallUserUpdateToken.h"

#include "data/account/UserModel.h"
#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"

namespace data::server {

void CallUserUpdateToken::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    _userModel = container.Resolve<account::UserModel>();
    _serverSettings = container.Resolve<CoreServerSettings>();
}

// Hides the base class hook and does not run it, so the command and the session are both set here.
void CallUserUpdateToken::OnInjected() {
    set_command(kCommand);
    AddParameter("id_user", _userModel ? _userModel->id_user : std::string());
    AddParameter("session", _serverSettings ? _serverSettings->session() : std::string());
    AddParameter("platform", std::string("ANDROID"));
}

void CallUserUpdateToken::set_language(std::string language) {
    AddParameter("language", std::move(language));
}
void CallUserUpdateToken::set_token(std::string token) { AddParameter("token", std::move(token)); }

}  // namespace data::server
