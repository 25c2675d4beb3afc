#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::sales {

// One incremental sale of the player: an offer whose price grows with each purchase.
class IncrementalSaleDynamicModel {
  public:
    virtual ~IncrementalSaleDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> prize;
    std::optional<std::string> type;
    int amount = 0;
    int limit = 0;                        // most purchases allowed
    std::optional<std::string> resource;  // the currency paid
    int base_price = 0;
    int by_purchase_multiplier = 0;
    int times_purchased = 0;
    int end_time = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("prize", prize);
        v("type", type);
        v("amount", amount);
        v("limit", limit);
        v("resource", resource);
        v("base_price", base_price);
        v("by_purchase_multiplier", by_purchase_multiplier);
        v("times_purchased", times_purchased);
        v("end_time", end_time);
    }
};

}  // namespace data::records::sales

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::sales::IncrementalSaleDynamicModel);
