/*
 * Puts the stored user id into the login request once the call is injected, and on success hands
 * the updated account record to the user controller.
 */
#include "data/calls/CallUserLogin.h"

#include "core/json/IJsonSystemJson.h"
#include "data/account/UserController.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(data::calls::CallUserLogin);

namespace data::calls {

void CallUserLogin::OnInjected() {
    ReplyBase::OnInjected();
    AddParameter("id_user", gameData ? gameData->LocalUserId() : std::string());
}

void CallUserLogin::FinishedOk() {
    // The flag is a field of the reply itself, not of the player record, so it is copied before
    // Show.
    if (player) player->isfirstSessionOfDay = first_session_of_day;
    if (const auto controller = userController_.Get()) controller->Show(player.model);
}

}  // namespace data::calls
