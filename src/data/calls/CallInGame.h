#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/records/gacha/GachaPrizesReply.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Buys an in-game product with currencies. Its own two error constants differ from the shared table's
// InGameNotFound (801) and InGameInsufficientResources (802).
class CallInGame
    : public server::CallAt<CallInGame, "Buy/InGame", server::CallSessionBinded, account::LivePlayer,
                            gamedata::LiveDynamicData, records::gacha::GachaPrizesReply> {
  public:
    static constexpr int ERROR_INGAME_NOT_FOUND = 2;
    static constexpr int ERROR_INGAME_INSUFFICIENT_RESOURCES = 3;

    void SetInGame(std::string value) { AddParameter("inGame", std::move(value)); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallInGame);
