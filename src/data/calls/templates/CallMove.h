#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/InventoryService/Move": moves an item to a slot of another inventory.
class CallMove : public server::CallWithReply<CallMove, InventoryCall> {
  public:
    void OnInjected() {
        set_command("/InventoryService/Move");
        AddCurrentSession();
    }

    void SetSoruceSlotID(std::string value) { AddParameter("sourceSlotId", std::move(value)); }
    void SetTargetInventoryId(std::string value) { AddParameter("targetInventoryId", std::move(value)); }
    void SetTargetSlotId(std::string value) { AddParameter("targetSlotId", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        InventoryCall::Describe(v);
    }

    class Factory : public server::CallCreator<CallMove> {};
};

}  // namespace data::calls::templates
