#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "Buy/InGame": buys an in-game product with currencies. Its own two error constants differ from the
// shared table's InGameNotFound (801) and InGameInsufficientResources (802).
class CallInGame : public server::CallWithReply<CallInGame, server::CallSessionBinded> {
  public:
    static constexpr int ERROR_INGAME_NOT_FOUND = 2;
    static constexpr int ERROR_INGAME_INSUFFICIENT_RESOURCES = 3;

    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void Inject(platform::DiContainer& container) {
        server::CallSessionBinded::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() { set_command("Buy/InGame"); }

    void SetInGame(std::string value) { AddParameter("inGame", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("prizes", prizes);
    }

    class Factory : public server::CallCreator<CallInGame> {};
};

}  // namespace data::calls
