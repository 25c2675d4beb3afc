/*
 * Sends the id of the sale to buy from and reads back two string maps beside what the shared
 * incremental-sales reply holds.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "data/calls/CallIncrementalSales.h"

namespace data::calls {

// Buys the next step of an incremental sale.
class CallPurchaseIncrementalSale
    : public CallIncrementalSales<CallPurchaseIncrementalSale, "IncrementalSales/Purchase"> {
  public:
    std::map<std::string, std::string> characters_created;
    std::map<std::string, std::string> items_created;

    void SetIncrementalSaleId(std::string value) { AddParameter("incrementalSaleId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        // Going through CallIncrementalSales keeps noIncrementalSales in the reply; its
        // OnTerminatedOk passes that flag to the sweep.
        CallIncrementalSales::Describe(v);
        v("characters_created", characters_created);
        v("items_created", items_created);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallPurchaseIncrementalSale);
