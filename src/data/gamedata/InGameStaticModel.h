/*
 * Holds one purchase record as plain fields and hands them, each with its key, to whatever visitor
 * reads or writes the record.
 */
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::gamedata {

// One purchase paid with a game resource (table "inGames").
class InGameStaticModel {
  public:
    virtual ~InGameStaticModel() = default;

    // The optional texts can tell an absent value from an empty one, while an amount that is never
    // set stays 0.
    std::optional<std::string> id;
    std::optional<std::string> code;      // analytics code
    std::optional<std::string> resource;  // resource paid
    int amount = 0;                       // amount paid
    std::optional<std::string> result_resource;
    int amount_result = 0;
    std::optional<std::string> gacha;
    std::optional<std::string> event_name;

    // The visitor gets each member by reference, so one listing can serve both directions. The
    // quoted keys name the fields in the data: a member can be renamed freely as long as its key
    // stays.
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("code", code);
        v("resource", resource);
        v("amount", amount);
        v("result_resource", result_resource);
        v("amount_result", amount_result);
        v("gacha", gacha);
        v("event_name", event_name);
    }
};

}  // namespace data::gamedata

SALON_JSON_RECORD_IN_OWN_UNIT(data::gamedata::InGameStaticModel);
