#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "/InBox/Claim": claims an inbox message's prizes.
class CallInBoxClaim : public server::CallWithReply<CallInBoxClaim, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/InBox/Claim"); }

    void SetMessageId(std::string value) { AddParameter("message_id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("prizes", prizes);
    }

    class Factory : public server::CallCreator<CallInBoxClaim> {};
};

}  // namespace data::calls::templates
