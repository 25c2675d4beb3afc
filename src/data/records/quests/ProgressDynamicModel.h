/*
 * Carries one progress counter, an optional id and a level, to and from JSON.
 */
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::quests {

// One progress counter of the player.
class ProgressDynamicModel {
  public:
    virtual ~ProgressDynamicModel() = default;

    // May be none; Progress::Id() then answers empty text.
    std::optional<std::string> id;
    int currentLevel = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("currentLevel", currentLevel);
    }
};

}  // namespace data::records::quests

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::quests::ProgressDynamicModel);
