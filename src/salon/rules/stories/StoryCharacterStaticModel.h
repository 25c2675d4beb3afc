#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// One character of the game data's story-character table. A love-interest candidate's id is its
// eLoveInterest name; the record LOVE_INTEREST_ID stands for the chosen love interest.
struct StoryCharacterStaticModel {
    static constexpr const char* LOVE_INTEREST_ID = "LOVE_INTEREST";
    static constexpr const char* NAME_SUFFIX = "_NAME";
    static constexpr const char* DESC_SUFFIX = "_DESC";

    std::string id;
    std::string lockedByStory;  // the story whose playing unlocks the character
    bool isVisible = false;     // shown in the gallery

    [[nodiscard]] std::string NameKey() const { return id + NAME_SUFFIX; }
    [[nodiscard]] std::string DescKey() const { return id + DESC_SUFFIX; }

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("locked_by_story", lockedByStory);
        v("is_visible", isVisible);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::StoryCharacterStaticModel);
