#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One chest definition (table "chests" of the static game data).
class ChestStaticModel {
  public:
    virtual ~ChestStaticModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> gacha;  // the gacha it opens
    int time_to_open = 0;              // seconds
    std::optional<std::string> icon;
    std::optional<std::string> name;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("gacha", gacha);
        v("time_to_open", time_to_open);
        v("icon", icon);
        v("name", name);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ChestStaticModel);
