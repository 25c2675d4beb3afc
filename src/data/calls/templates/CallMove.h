/*
 * Adds a source slot, a target inventory and a target slot to the source inventory and time that
 * InventoryCall provides.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"

namespace data::calls::templates {

// Moves an item to a slot of another inventory.
class CallMove : public CallInventory<CallMove, "/InventoryService/Move"> {
  public:
    // Uses the same "sourceSlotId" key as CallSwap; the source inventory itself goes out as
    // "dynamicInventoryId".
    void SetSoruceSlotID(std::string value) { AddParameter("sourceSlotId", std::move(value)); }
    void SetTargetInventoryId(std::string value) { AddParameter("targetInventoryId", std::move(value)); }
    void SetTargetSlotId(std::string value) { AddParameter("targetSlotId", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallMove);
