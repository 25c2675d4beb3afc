#pragma once

#include <memory>

namespace modules::quests {
class QuestController;
}

namespace salon::ui::menus::quests {

// What a quest widget reports to the quests menu's controller.
class IQuestMenuEventsListener {
  public:
    virtual ~IQuestMenuEventsListener() = default;
    virtual void OnClaimQuestButtonClicked(std::shared_ptr<modules::quests::QuestController> controller) = 0;
};

}  // namespace salon::ui::menus::quests
