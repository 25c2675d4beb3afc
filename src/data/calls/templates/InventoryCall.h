#pragma once

#include <string>
#include <utility>

#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// The shared part of the inventory calls: the session of the moment the call is made, the two parameters
// every inventory request names, and a reply that updates the live state and carries a message and the
// inventory's id.
class InventoryCall
    : public server::CallWithReply<InventoryCall, server::CallSessionAtCreation, gamedata::LiveDynamicData> {
  public:
    std::string message;
    std::string inventoryId;

    void SetSourceInventoryId(std::string value) { AddParameter("dynamicInventoryId", std::move(value)); }
    void SetTime(int value) { AddParameter("time", std::to_string(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("message", message);
        v("inventoryId", inventoryId);
    }
};

// An inventory call of one route.
template <class Derived, server::CallRoute Route>
using CallInventory = server::CallAt<Derived, Route, InventoryCall>;

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::InventoryCall);
