#pragma once

#include <memory>

#include "data/account/LivePlayer.h"
#include "data/calls/IncrementalSalesSweep.h"
#include "data/gamedata/IWarehouse.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/records/sales/IIncrementalSale.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// An incremental-sales call: a reply saying there are no incremental sales left removes them from the
// player's state and from their warehouse before the caller hears of the success.
template <class Derived, server::CallRoute Route>
class CallIncrementalSales : public server::CallAt<Derived, Route, server::CallSessionAtCreation,
                                                   account::LivePlayer, gamedata::LiveDynamicData> {
    using Parent = server::CallAt<Derived, Route, server::CallSessionAtCreation, account::LivePlayer,
                                  gamedata::LiveDynamicData>;

  public:
    bool noIncrementalSales = false;

    void Inject(platform::DiContainer& container) {
        Parent::Inject(container);
        incrementalSales_ = container.TryResolve<gamedata::IWarehouse<records::sales::IIncrementalSale>>();
    }

    template <class V>
    void Describe(V& v) {
        Parent::Describe(v);
        v("noIncrementalSales", noIncrementalSales);
    }

    void OnTerminatedOk() override {
        SweepIncrementalSales(noIncrementalSales, this->dynamicData.model.get(), incrementalSales_.get());
        Parent::OnTerminatedOk();
    }

  private:
    std::shared_ptr<gamedata::IWarehouse<records::sales::IIncrementalSale>> incrementalSales_;
};

}  // namespace data::calls
