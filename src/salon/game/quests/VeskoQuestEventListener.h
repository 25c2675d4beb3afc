#pragma once

#include <memory>

#include "modules/quests/Secondary/IQuestEventListener.h"

namespace salon::game {

class VeskoQuestSystem;

// Announces a completed active quest once: the HUD's quest badge and a notice.
class VeskoQuestEventListener : public modules::quests::Secondary::IQuestEventListener {
  public:
    static constexpr const char* QUEST_ICON = "icon_missions";
    static constexpr const char* TEXT_ID = "UI_QUEST_NOTIFICATION";

    explicit VeskoQuestEventListener(std::weak_ptr<VeskoQuestSystem> questSystem)
        : questSystem_(std::move(questSystem)) {}

    void OnQuestComplete(modules::quests::QuestController& quest) override;
    void OnQuestGoalCompleted(modules::quests::QuestController&, int) override {}

  private:
    std::weak_ptr<VeskoQuestSystem> questSystem_;
};

}  // namespace salon::game
