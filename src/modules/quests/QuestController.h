#pragma once

#include <memory>
#include <string>

#include "data/records/quests/QuestDynamicModel.h"
#include "data/records/quests/QuestStaticModel.h"
#include "modules/quests/Secondary/IQuestDataService.h"
#include "modules/quests/Secondary/IQuestEventListener.h"
#include "modules/quests/Secondary/IQuestPersistentService.h"
#include "platform/di/ContainerHandle.h"

namespace platform {
class DiContainer;
}

namespace modules::quests {

// One quest: its record, its definition and the goal progress measured from them.
class QuestController {
  public:
    static constexpr const char* SCOPE_QUEST = "QUEST";
    static constexpr const char* SCOPE_GLOBAL = "GLOBAL";

    virtual ~QuestController() = default;

    // Container injection: the data and persistence ports, the listener (may be absent), the container.
    void Inject(platform::DiContainer& container);

    [[nodiscard]] bool IsCompleted() const { return model_ && model_->is_completed.Value(); }
    [[nodiscard]] const std::shared_ptr<data::records::quests::QuestDynamicModel>& GetDynamicModel() const {
        return model_;
    }
    [[nodiscard]] const std::shared_ptr<data::records::quests::QuestStaticModel>& GetStaticModel() const {
        return definiton_;
    }
    [[nodiscard]] std::string Id() const { return model_ ? model_->id.value_or("") : std::string(); }

    // Takes the record and the definition, then Init.
    void Initialize(std::shared_ptr<data::records::quests::QuestDynamicModel> model,
                    std::shared_ptr<data::records::quests::QuestStaticModel> definition);
    // Whether the goal is reached, its progress and text brought up to date.
    bool RefreshProgress(int goalIndex);
    // Every goal; completion is raised when all are reached and withdrawn when one is not.
    void RefreshProgressAll();

    virtual void Save() {}
    virtual void SyncWithServer() {}
    [[nodiscard]] virtual float GetActualAmount(int /*goalIndex*/) { return 0.0f; }
    virtual void Init() {}

  protected:
    [[nodiscard]] int GoalCount() const;
    void ReportComplete();

    std::shared_ptr<data::records::quests::QuestDynamicModel> model_;
    std::shared_ptr<data::records::quests::QuestStaticModel> definiton_;
    std::shared_ptr<Secondary::IQuestDataService> dataService_;
    std::shared_ptr<Secondary::IQuestPersistentService> persistentService_;
    std::shared_ptr<Secondary::IQuestEventListener> eventListener_;
    platform::ContainerHandle container_;
};

}  // namespace modules::quests
