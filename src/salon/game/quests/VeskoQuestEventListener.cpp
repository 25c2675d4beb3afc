/*
 * Turns a quest's completion into a single HUD announcement, using the quest system both to reach
 * the screens and to remember what was announced.
 */
#include "salon/game/quests/VeskoQuestEventListener.h"

#include "salon/game/quests/IQuestScreens.h"
#include "salon/game/quests/VeskoQuestSystem.h"

namespace salon::game {

void VeskoQuestEventListener::OnQuestComplete(modules::quests::QuestController& quest) {
    const auto system = questSystem_.lock();
    const auto screens = system ? system->Screens() : nullptr;
    // Returning here leaves the quest unmarked, so a later completion call can still announce it.
    if (!screens || !screens->IsNewEventWidgetInitialized()) return;
    const std::string id = quest.Id();
    if (!system->IsQuestActive(id) || system->HasThisQuestBeenNotified(id)) return;
    system->AddNotifiedQuest(id);
    screens->SetQuestAlertActive(true);
    screens->QueueNotice(QUEST_ICON, TEXT_ID, true);
}

}  // namespace salon::game
