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

    [[nodiscard]] bool IsCompleted() const { return _model && _model->is_completed.Value(); }
    [[nodiscard]] const std::shared_ptr<data::records::quests::QuestDynamicModel>& GetDynamicModel() const {
        return _model;
    }
    [[nodiscard]] const std::shared_ptr<data::records::quests::QuestStaticModel>& GetStaticModel() const {
        return _definiton;
    }
    [[nodiscard]] std::string Id() const { return _model ? _model->id.value_or("") : std::string(); }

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

    std::shared_ptr<data::records::quests::QuestDynamicModel> _model;
    std::shared_ptr<data::records::quests::QuestStaticModel> _definiton;
    std::shared_ptr<Secondary::IQuestDataService> _dataService;
    std::shared_ptr<Secondary::IQuestPersistentService> _persistentService;
    std::shared_ptr<Secondary::IQuestEventListener> _eventListener;
    platform::ContainerHandle _container;
};

}  // namespace modules::quests
