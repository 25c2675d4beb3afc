/*
 * Holds one arena row and lists its fields, each under its JSON key, for whatever visitor is
 * passed in.
 */
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One arena row (table "arenas" of the static game data).
class ArenaStaticModel {
  public:
    virtual ~ArenaStaticModel() = default;

    // An empty optional stays distinct from an empty text, whereas the integers have only their
    // starting 0.
    std::optional<std::string> id;
    int min_elo = 0;
    int max_elo = 0;
    std::optional<std::string> gacha_on_win;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("min_elo", min_elo);
        v("max_elo", max_elo);
        v("gacha_on_win", gacha_on_win);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ArenaStaticModel);
