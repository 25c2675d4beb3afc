#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::sales {

// One timed store sale of the player's server-side state.
class SaleDynamicModel {
  public:
    virtual ~SaleDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> in_app;  // id of the store product definition
    int start_time = 0;
    int end_time = 0;
    std::optional<std::string> sale_description;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("in_app", in_app);
        v("start_time", start_time);
        v("end_time", end_time);
        v("sale_description", sale_description);
    }
};

}  // namespace data::records::sales

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::sales::SaleDynamicModel);
