#pragma once

#include <functional>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/records/quests/QuestClaimCallData.h"
#include "data/records/quests/QuestGroupDynamicModel.h"
#include "modules/quests/QuestController.h"
#include "modules/quests/Secondary/IQuestDataService.h"
#include "platform/di/ContainerHandle.h"

namespace data::server {
class CallFactory;
}
namespace platform {
class DiContainer;
}

namespace modules::quests {

// One quest group of the player's server-side state and a controller per quest it offers.
class QuestGroupController : public std::enable_shared_from_this<QuestGroupController> {
  public:
    using QuestMap = nlohmann::ordered_map<std::string, std::shared_ptr<QuestController>>;
    using OnClaimedWithRewards = std::function<void(
        std::shared_ptr<QuestController> quest, std::optional<data::records::quests::QuestClaimCallData>)>;
    using OnClaimed = std::function<void(std::shared_ptr<QuestController> quest)>;

    // Container injection: the data port, the call factory and the container.
    void Inject(platform::DiContainer& container);

    void Initialize(const std::string& questGroupId);
    // Re-reads the group: known quests sync, new ones get controllers, dropped ones stay.
    void SyncWithServer();
    void Refresh();
    void Save();
    // Claims at the server; the callback hears none for a quest the group lacks or a failed claim.
    void ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed);
    void Claim(const std::string& questId, OnClaimed onClaimed);

    [[nodiscard]] std::string Id() const { return id_; }
    [[nodiscard]] int TotalQuests() const { return static_cast<int>(quests_.size()); }
    [[nodiscard]] const QuestMap& Quests() const { return quests_; }
    [[nodiscard]] std::vector<std::string> QuestsOrder() const;

  private:
    void BuildQuests();
    [[nodiscard]] std::shared_ptr<QuestController> CreateQuest(const std::string& questId);

    std::string id_;
    std::shared_ptr<data::records::quests::QuestGroupDynamicModel> model_;
    QuestMap quests_;
    std::shared_ptr<Secondary::IQuestDataService> questDataService_;
    platform::ContainerHandle container_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
};

}  // namespace modules::quests
