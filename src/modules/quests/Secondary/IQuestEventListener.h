/*
 * Receives quest progress: one callback for a single goal, given by index, and one for the whole
 * quest.
 */
#pragma once

namespace modules::quests {
class QuestController;
}

namespace modules::quests::Secondary {

class IQuestEventListener {
  public:
    virtual ~IQuestEventListener() = default;
    virtual void OnQuestComplete(QuestController& quest) = 0;
    virtual void OnQuestGoalCompleted(QuestController& quest, int goalIndex) = 0;
};

}  // namespace modules::quests::Secondary
