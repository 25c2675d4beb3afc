#pragma once

#include <string>
#include <utility>

#include "data/calls/CallInApp.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "Sales/Purchase": a store purchase made through a server sale; it sends what "Buy/InApp" sends and the
// sale's id, and never goes to "Buy/InApp".
class CallPurchaseSale : public server::CallWithReply<CallPurchaseSale, CallInApp> {
  public:
    bool noSales = false;

    void OnInjected() override {
        CallInApp::OnInjected();
        set_command("Sales/Purchase");
    }

    void SetSaleId(std::string value) { AddParameter("saleId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallInApp::Describe(v);
        v("noSales", noSales);
    }

    class Factory : public server::CallCreator<CallPurchaseSale> {};
};

}  // namespace data::calls
