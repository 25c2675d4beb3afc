#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/InventoryService/Remove": removes a quantity of an item from an inventory.
class CallRemove : public server::CallWithReply<CallRemove, InventoryCall> {
  public:
    void OnInjected() {
        set_command("/InventoryService/Remove");
        AddCurrentSession();
    }

    void SetQuantity(int value) { AddParameter("quantity", std::to_string(value)); }
    void SetItemId(std::string value) { AddParameter("dynamicItemId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        InventoryCall::Describe(v);
    }

    class Factory : public server::CallCreator<CallRemove> {};
};

}  // namespace data::calls::templates
