#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Whether the server knows the platform account `id` as linked to this game account. A missing link is
// answered as a failure with SocialNetworkLinkDoesNotExist.
class CallCheckLink : public server::CallAt<CallCheckLink, "User/CheckLink", server::CallSessionAtCreation,
                                            account::LivePlayer> {
  public:
    int playerLevel = 0;

    void SetId(std::string value) { AddParameter("id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("playerLevel", playerLevel);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallCheckLink);
