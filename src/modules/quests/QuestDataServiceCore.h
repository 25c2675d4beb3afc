/*
 * Declares the adapter that lets quest code read game data through one interface, without
 * depending on the two models behind it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/quests/Secondary/IQuestDataService.h"

namespace data::gamedata {
// Forward declarations are enough here, because the class holds these types only through
// shared_ptr.
class IGameStaticModel;
class IGameDynamicModel;
}  // namespace data::gamedata
namespace platform {
class DiContainer;
}

namespace modules::quests {

// The quest data of the static game data and of the player's server-side state.
class QuestDataServiceCore : public Secondary::IQuestDataService {
  public:
    // Starts without sources, so lookups find nothing until Inject has run.
    QuestDataServiceCore() = default;
    QuestDataServiceCore(std::shared_ptr<data::gamedata::IGameStaticModel> staticData,
                         std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicData);
    void Inject(platform::DiContainer& container);

    // Expects the template id from a quest's record, not the quest's own id.
    [[nodiscard]] std::shared_ptr<data::records::quests::QuestStaticModel> GetQuestDefinition(
        const std::string& staticId) const override;
    [[nodiscard]] std::shared_ptr<data::records::quests::QuestDynamicModel> GetQuestServerModel(
        const std::string& questId) const override;
    // The group ids in table order.
    [[nodiscard]] std::vector<std::string> GetQuestGroupList() const override;
    [[nodiscard]] std::shared_ptr<data::records::quests::QuestGroupDynamicModel> GetQuestGroupServerModel(
        const std::string& questGroupId) const override;

  private:
    // Either pointer may be null; the lookups check before use.
    std::shared_ptr<data::gamedata::IGameStaticModel> staticData_;
    std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicData_;
};

}  // namespace modules::quests
