#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <vector>

#include "modules/quests/IQuestOperator.h"
#include "modules/quests/Secondary/IQuestDataService.h"
#include "modules/quests/Secondary/IQuestPersistentService.h"
#include "platform/di/ContainerHandle.h"

namespace modules::quests {

// The live operator: one group controller per allowed group of the server-side state.
class QuestOperator : public IQuestOperator {
  public:
    void Inject(platform::DiContainer& container);

    void Initialize(const std::optional<std::vector<std::string>>& questGroups) override;
    // Every local quest stores its record, between StartSave and EndSave.
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    [[nodiscard]] std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string& id) const override;

  private:
    nlohmann::ordered_map<std::string, std::shared_ptr<QuestGroupController>> questGroups_;
    std::optional<std::vector<std::string>> useQuestGroups_;
    std::shared_ptr<Secondary::IQuestPersistentService> persistentService_;
    std::shared_ptr<Secondary::IQuestDataService> dataService_;
    platform::ContainerHandle container_;
};

// After Dispose: answers no group and logs that nothing happens.
class QuestOperatorNull : public IQuestOperator {
  public:
    static constexpr const char* OP_ERROR =
        "#Quests# Not an error really, but...trying to {0} a disposed QuestSystem. Nothing happens.";

    void Initialize(const std::optional<std::vector<std::string>>&) override {}
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    [[nodiscard]] std::shared_ptr<QuestGroupController> GetQuestGroup(const std::string&) const override {
        return nullptr;
    }
};

}  // namespace modules::quests
