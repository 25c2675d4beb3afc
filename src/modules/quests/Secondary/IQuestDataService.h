/*
 * Gives read access to quest data through const lookups: definitions are found by static id,
 * player quests and quest groups by their own ids.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/quests/QuestDynamicModel.h"
#include "data/records/quests/QuestGroupDynamicModel.h"
#include "data/records/quests/QuestStaticModel.h"

namespace modules::quests::Secondary {

// The quest definitions and the player's quest groups and quests; lookups answer null when absent.
class IQuestDataService {
  public:
    virtual ~IQuestDataService() = default;
    [[nodiscard]] virtual std::shared_ptr<data::records::quests::QuestStaticModel> GetQuestDefinition(
        const std::string& staticId) const = 0;
    // The result shares ownership of a mutable model, so a caller can keep it and change it; check
    // for null before use.
    [[nodiscard]] virtual std::shared_ptr<data::records::quests::QuestDynamicModel> GetQuestServerModel(
        const std::string& questId) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetQuestGroupList() const = 0;
    [[nodiscard]] virtual std::shared_ptr<data::records::quests::QuestGroupDynamicModel>
    GetQuestGroupServerModel(const std::string& questGroupId) const = 0;
};

}  // namespace modules::quests::Secondary
