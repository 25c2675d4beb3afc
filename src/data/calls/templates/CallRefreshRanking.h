#pragma once

#include "data/records/ranking/IRankingData.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// The ranking, populated into the live ranking state where a game binds one.
class CallRefreshRanking
    : public server::CallAt<CallRefreshRanking, "/User/RefreshRanking", server::CallSessionAtCreation> {
  public:
    server::LiveModel<records::ranking::IRankingData> rankingData;

    void Inject(platform::DiContainer& container) {
        ReplyBase::Inject(container);
        rankingData.TryResolve(container);
    }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("rankingData", rankingData);
    }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallRefreshRanking);
