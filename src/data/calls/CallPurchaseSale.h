#pragma once

#include <string>
#include <utility>

#include "data/calls/CallInApp.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// A store purchase made through a server sale; it sends what "Buy/InApp" sends and the sale's id, and
// never goes to "Buy/InApp".
class CallPurchaseSale : public server::CallAt<CallPurchaseSale, "Sales/Purchase", CallInApp> {
  public:
    bool noSales = false;

    void SetSaleId(std::string value) { AddParameter("saleId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("noSales", noSales);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallPurchaseSale);
