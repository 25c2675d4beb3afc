#pragma once

#include <string>
#include <utility>

#include "data/calls/templates/ItemCall.h"

namespace data::calls::templates {

// Improves an item. No installer binds its factory.
class CallImproveItem : public CallItem<CallImproveItem, "/ItemService/ImproveItem"> {
  public:
    void SetDynamicItemId(std::string value) { AddParameter("Id", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallImproveItem);
