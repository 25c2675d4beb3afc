/*
 * Adds the ids, quantity and target inventory of a crafting request to the time that ItemCall
 * provides.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/ItemCall.h"

namespace data::calls::templates {

// Crafts an item into an inventory. No installer binds its factory.
class CallCraftItem : public CallItem<CallCraftItem, "Item/Craft"> {
  public:
    void SetDynamicId(std::string value) { AddParameter("dynamic_id", std::move(value)); }
    void SetStaticItemId(std::string value) { AddParameter("item", std::move(value)); }
    // Passed on as an int, while the inherited SetTime turns its number into text first.
    void SetQuantity(int value) { AddParameter<int>("quantity", value); }
    void SetTargetInventory(std::string value) { AddParameter("craft_inventory", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCraftItem);
