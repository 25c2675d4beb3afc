#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/InventoryService/Swap": swaps two slots of an inventory.
class CallSwap : public server::CallWithReply<CallSwap, InventoryCall> {
  public:
    void OnInjected() {
        set_command("/InventoryService/Swap");
        AddCurrentSession();
    }

    void SetSourceSlotId(std::string value) { AddParameter("sourceSlotId", std::move(value)); }
    void SetTargetSlotId(std::string value) { AddParameter("targetSlotId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        InventoryCall::Describe(v);
    }

    class Factory : public server::CallCreator<CallSwap> {};
};

}  // namespace data::calls::templates
