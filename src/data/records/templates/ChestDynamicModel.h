/*
 * Holds the saved state of one chest: which definition it comes from, its arena, and whether and
 * when it is being opened. Describe hands a visitor each field under its JSON key.
 */
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"
#include "platform/values/DateTime.h"

namespace data::records::templates {

// An owned or free chest of the player.
class ChestDynamicModel {
  public:
    virtual ~ChestDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> templateId;
    std::optional<std::string> arena;
    bool isOpening = false;
    // Neither time is optional: until values are set, both equal the Unix epoch.
    platform::DateTime startOpenTime = platform::DateTime::UnixEpoch();
    platform::DateTime finishOpenTime = platform::DateTime::UnixEpoch();

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("arena", arena);
        v("isOpening", isOpening);
        v("startOpenTime", startOpenTime);
        v("finishOpenTime", finishOpenTime);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ChestDynamicModel);
