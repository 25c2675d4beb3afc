#pragma once

#include "data/records/ranking/IRankingData.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "/User/RefreshRanking": the ranking, populated into the live ranking state.
class CallRefreshRanking : public server::CallWithReply<CallRefreshRanking, server::CallSessionAtCreation> {
  public:
    server::LiveModel<records::ranking::IRankingData> rankingData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        rankingData.TryResolve(container);
    }
    void OnInjected() {
        set_command("/User/RefreshRanking");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("rankingData", rankingData);
    }

    class Factory : public server::CallCreator<CallRefreshRanking> {};
};

}  // namespace data::calls::templates
