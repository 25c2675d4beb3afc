#pragma once

#include <memory>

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

// "IncrementalSales/Refresh": the incremental sales on offer. A reply saying there are none removes them
// from the player's state and from their warehouse.
class CallRefreshIncrementalSales
    : public server::CallWithReply<CallRefreshIncrementalSales, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> player;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    bool noIncrementalSales = false;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        player.Resolve(container);
        dynamicData.Resolve(container);
        _incrementalSales = container.TryResolve<gamedata::IWarehouse<records::sales::IIncrementalSale>>();
    }
    void OnInjected() {
        set_command("IncrementalSales/Refresh");
        AddCurrentSession();
    }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("player", player);
        v("dynamicData", dynamicData);
        v("noIncrementalSales", noIncrementalSales);
    }

    void OnTerminatedOk() override {
        SweepIncrementalSales(noIncrementalSales, dynamicData.model.get(), _incrementalSales.get());
        server::CallSessionAtCreation::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<CallRefreshIncrementalSales> {};

  private:
    std::shared_ptr<gamedata::IWarehouse<records::sales::IIncrementalSale>> _incrementalSales;
};

}  // namespace data::calls
