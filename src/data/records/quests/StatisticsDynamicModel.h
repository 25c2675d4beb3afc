#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::quests {

// One named statistic of the player.
class StatisticsDynamicModel {
  public:
    virtual ~StatisticsDynamicModel() = default;

    std::optional<std::string> id;
    int int_value = 0;
    std::optional<std::string> string_value;

    [[nodiscard]] int GetIntValue() const { return int_value; }
    // "string_value", except that the empty text gives "int_value" in decimal.
    [[nodiscard]] std::optional<std::string> GetStringValue() const {
        if (string_value && string_value->empty()) return std::to_string(int_value);
        return string_value;
    }

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("int_value", int_value);
        v("string_value", string_value);
    }
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::StatisticsDynamicModel);
