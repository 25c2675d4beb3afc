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

namespace data::calls {

// "Buy/InApp": has the server verify a finished store purchase and grant its contents. Classes derived
// from it run this injection hook first and then change the route.
class CallInApp : public server::CallWithReply<CallInApp, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::vector<records::gacha::GachaPrizesModel> prizes;
    std::string tid;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
    }
    virtual void OnInjected() {
        set_command("Buy/InApp");
        AddCurrentSession();
    }

    void SetInApp(std::string value) { AddParameter("inApp", std::move(value)); }
    void SetReceipt(std::string value) { AddParameter("receipt", std::move(value)); }
    void SetIdfa(std::string value) { AddParameter("idfa", std::move(value)); }
    void SetQuantity(std::string value) { AddParameter("quantity", std::move(value)); }
    void SetQuantityStrign(std::string value) { AddParameter("quantityStrign", std::move(value)); }
    void SetCurrencyCode(std::string value) { AddParameter("currencyCode", std::move(value)); }
    void SetPackName(std::string value) { AddParameter("packName", std::move(value)); }
    void SetKey(std::string value) { AddParameter("key", std::move(value)); }
    void SetPrice(float value) { AddParameter<float>("price", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("prizes", prizes);
        v("tid", tid);
    }

    class Factory : public server::CallCreator<CallInApp> {};
};

}  // namespace data::calls
