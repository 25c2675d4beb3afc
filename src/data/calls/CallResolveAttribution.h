#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Hands the install-attribution id to the server, which may assign an A/B test.
class CallResolveAttribution
    : public server::CallAt<CallResolveAttribution, "User/ResolveAttribution", server::CallSessionAtCreation,
                            account::LivePlayer, gamedata::LiveDynamicData> {
  public:
    void SetAppsflyerId(std::string value) { InsertParameter("appsflyer_id", std::move(value)); }
    void SetResolveTestAb(int value) { InsertParameter<int>("resolve_test_ab", value); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallResolveAttribution);
