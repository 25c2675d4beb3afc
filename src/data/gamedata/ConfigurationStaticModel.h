/*
 * Holds the server's settings as plain members and lists them once in Describe, where a visitor
 * meets each JSON key together with its member. Until a document is read, the members keep their
 * defaults: false, zero or no value.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::gamedata {

// The server configuration: the single entry "config" of the table "config".
class ConfigurationStaticModel {
  public:
    virtual ~ConfigurationStaticModel() = default;

    bool evolution_reset = false;
    bool video_ads_enabled = false;
    int max_daily_video_ads = 0;
    // The optional keeps "no list" apart from a list that is present but empty.
    std::optional<std::vector<std::string>> video_ad_providers_order;
    // A value such as 1.1 is held as the nearest float, so an equality test against the double 1.1
    // is false.
    float required_version = 0.0f;
    int max_history_messages = 0;
    std::optional<std::string> clan_creation_resource;
    int clan_creation_resource_amount = 0;
    int clan_creation_min_level = 0;
    int clan_join_min_hours = 0;
    int clan_expel_min_hours = 0;
    int clan_max_members = 0;
    std::optional<std::vector<std::string>> gift_resources;
    std::optional<std::vector<std::string>> gift_values;

    // Members go to the visitor by reference, so it can fill them as well as read them.
    template <class V>
    void Describe(V& v) {
        v("evolution_reset", evolution_reset);
        v("video_ads_enabled", video_ads_enabled);
        v("max_daily_video_ads", max_daily_video_ads);
        v("video_ad_providers_order", video_ad_providers_order);
        v("required_version", required_version);
        v("max_history_messages", max_history_messages);
        v("clan_creation_resource", clan_creation_resource);
        v("clan_creation_resource_amount", clan_creation_resource_amount);
        v("clan_creation_min_level", clan_creation_min_level);
        v("clan_join_min_hours", clan_join_min_hours);
        v("clan_expel_min_hours", clan_expel_min_hours);
        v("clan_max_members", clan_max_members);
        v("gift_resources", gift_resources);
        v("gift_values", gift_values);
    }
};

}  // namespace data::gamedata

SALON_JSON_RECORD_IN_OWN_UNIT(data::gamedata::ConfigurationStaticModel);
