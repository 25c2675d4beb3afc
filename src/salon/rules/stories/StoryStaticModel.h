#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// Main chapters unlock by reputation; side stories by the clients their employee attended and its level.
enum class StoryType { Unknown = 0, Main = 1, Side = 2 };
constexpr auto JsonEnumNames(StoryType) {
    return std::to_array<std::pair<StoryType, std::string_view>>(
        {{StoryType::Unknown, "Unknown"}, {StoryType::Main, "Main"}, {StoryType::Side, "Side"}});
}

// One story of the game data's story table.
struct StoryStaticModel {
    std::string id;
    std::string type;      // StoryType name
    std::string employee;  // people record id of the employee a side story belongs to
    int levelNeeded = 0;
    int resourceNeeded = 0;  // for main chapters also the reputation cap
    std::string cutsceneId;
    std::vector<std::string> charactersUnlocked;

    // The type read by exact, upper-case or lower-case name; Unknown otherwise.
    [[nodiscard]] StoryType Type() const;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("employee", employee);
        v("level_needed", levelNeeded);
        v("resource_needed", resourceNeeded);
        v("cutscene_id", cutsceneId);
        v("characters_unlocked", charactersUnlocked);
    }
};

struct StoryModel {
    explicit StoryModel(std::shared_ptr<const StoryStaticModel> storyTemplate)
        : template_(std::move(storyTemplate)) {}

    std::shared_ptr<const StoryStaticModel> template_;  // never null
    bool played = false;

    [[nodiscard]] const std::string& id() const { return template_->id; }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::StoryStaticModel);
