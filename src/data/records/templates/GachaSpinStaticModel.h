#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"
#include "platform/values/DateTime.h"

namespace data::records::templates {

// One gacha spin of the store (table "spins" of the static game data).
class GachaSpinStaticModel {
  public:
    virtual ~GachaSpinStaticModel() = default;

    std::optional<std::string> id;
    bool active = false;
    bool show_timer = false;
    std::optional<std::string> store_location;  // where the store shows it
    bool store_highlighted = false;
    platform::DateTime start_date = platform::DateTime::UnixEpoch();
    platform::DateTime end_date = platform::DateTime::UnixEpoch();
    int free_every_minutes = 0;           // a free spin every so many minutes
    std::optional<std::string> gacha;     // gacha id
    std::optional<std::string> resource;  // currency paid
    int amount = 0;                       // price

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("active", active);
        v("show_timer", show_timer);
        v("store_location", store_location);
        v("store_highlighted", store_highlighted);
        v("start_date", start_date);
        v("end_date", end_date);
        v("free_every_minutes", free_every_minutes);
        v("gacha", gacha);
        v("resource", resource);
        v("amount", amount);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::GachaSpinStaticModel);
