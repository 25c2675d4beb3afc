#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/InventoryCall.h"

namespace data::calls::templates {

// Removes a quantity of an item from an inventory.
class CallRemove : public CallInventory<CallRemove, "/InventoryService/Remove"> {
  public:
    void SetQuantity(int value) { AddParameter("quantity", std::to_string(value)); }
    void SetItemId(std::string value) { AddParameter("dynamicItemId", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallRemove);
