#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "/Spin/Launch": spins a gacha. On success the prizes go out on the bus before the caller hears of it.
class CallSpinLaunch : public server::CallWithReply<CallSpinLaunch, server::CallSessionAtCreation> {
  public:
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    server::LiveModel<gamedata::IGameStaticModel> gameData;
    server::LiveModel<account::UserModel> player;
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        dynamicData.Resolve(container);
        gameData.Resolve(container);
        player.Resolve(container);
        AddCurrentSession();
    }
    void OnInjected() { set_command("/Spin/Launch"); }

    void SetSpin(std::string value) { AddParameter("spin", std::move(value)); }
    void SetVariant(std::string value) { AddParameter("variant", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("dynamicData", dynamicData);
        v("gameData", gameData);
        v("player", player);
        v("prizes", prizes);
    }

    void OnTerminatedOk() override {
        if (_messageBus) _messageBus->Notify(records::gacha::EventGachaCallSuccessful(prizes));
        server::CallSessionAtCreation::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<CallSpinLaunch> {};
};

}  // namespace data::calls
