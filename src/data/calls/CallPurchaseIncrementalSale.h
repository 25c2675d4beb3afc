#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/calls/IncrementalSalesSweep.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/sales/IIncrementalSale.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "IncrementalSales/Purchase": buys the next step of an incremental sale. A reply saying there are no
// incremental sales left removes them from the player's state and from their warehouse.
class CallPurchaseIncrementalSale
    : public server::CallWithReply<CallPurchaseIncrementalSale, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    bool noIncrementalSales = false;
    std::map<std::string, std::string> characters_created;
    std::map<std::string, std::string> items_created;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        _incrementalSales = container.TryResolve<gamedata::IWarehouse<records::sales::IIncrementalSale>>();
    }
    void OnInjected() {
        set_command("IncrementalSales/Purchase");
        AddCurrentSession();
    }

    void SetIncrementalSaleId(std::string value) { AddParameter("incrementalSaleId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("noIncrementalSales", noIncrementalSales);
        v("characters_created", characters_created);
        v("items_created", items_created);
    }

    void OnTerminatedOk() override {
        SweepIncrementalSales(noIncrementalSales, dynamicData.model.get(), _incrementalSales.get());
        server::CallSessionAtCreation::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<CallPurchaseIncrementalSale> {};

  private:
    std::shared_ptr<gamedata::IWarehouse<records::sales::IIncrementalSale>> _incrementalSales;
};

}  // namespace data::calls
