#pragma once

#include <string>
#include <utility>

#include "data/gamedata/LiveGameData.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Asks the server for the whole static game data, which the reply's "gameData" fills in place. The login
// sends it when no other source of the document serves.
class CallGameDataRefresh : public server::CallAt<CallGameDataRefresh, "GameData/Refresh",
                                                  server::CallSessionAtCreation, gamedata::LiveGameData> {
  public:
    void SetIdUser(std::string value) { AddParameter("id_user", std::move(value)); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallGameDataRefresh);
