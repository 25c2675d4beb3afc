/*
 * Both slots belong to the one inventory named through the inherited SetSourceInventoryId; unlike
 * CallMove, there is no parameter for a target inventory.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"

namespace data::calls::templates {

// Swaps two slots of an inventory.
class CallSwap : public CallInventory<CallSwap, "/InventoryService/Swap"> {
  public:
    void SetSourceSlotId(std::string value) { AddParameter("sourceSlotId", std::move(value)); }
    void SetTargetSlotId(std::string value) { AddParameter("targetSlotId", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallSwap);
