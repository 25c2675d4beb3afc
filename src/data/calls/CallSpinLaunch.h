#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/calls/CallAnnouncingPrizes.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/gamedata/LiveGameData.h"
#include "data/records/gacha/GachaPrizesReply.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Spins a gacha. On success the prizes go out on the bus before the caller hears of it.
class CallSpinLaunch
    : public CallAnnouncingPrizes<server::CallAt<
          CallSpinLaunch, "/Spin/Launch", server::CallSessionAtCreation, gamedata::LiveDynamicData,
          gamedata::LiveGameData, account::LivePlayer, records::gacha::GachaPrizesReply>> {
  public:
    void SetSpin(std::string value) { AddParameter("spin", std::move(value)); }
    void SetVariant(std::string value) { AddParameter("variant", std::move(value)); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallSpinLaunch);
