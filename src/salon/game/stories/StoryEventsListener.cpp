/*
 * Carries out the game's side of a story's life: each handler reads the story's static model, then
 * calls the ports in a fixed order. Ports given as functions are looked up again at every event,
 * and both an empty function and a null result skip the step. The statistics link the handlers
 * over time: the stored unlocked number keeps a story from being announced twice, and the
 * completed step is written before anything that may depend on it.
 */
#include "salon/game/stories/StoryEventsListener.h"

#include <algorithm>

#include "core/debug/Debug.h"
#include "data/save/ISaveService.h"
#include "platform/localization/Localization.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/stories/VeskoStoryAnalyticsService.h"
#include "salon/rules/cutscenes/CutSceneController.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/stories/Secondary/IStoryStaticModelsService.h"
#include "salon/rules/stories/StoryController.h"

namespace salon::game {

// The cut-scene is asked for first and then checked, because PlayCutScene's outcome is read from
// the current cut-scene. A failure is only logged; the started event and the analytics still go
// out.
void StoryEventsListener::OnStoryStartPlay(rules::StoryController& story) {
    const auto& model = story.StaticModel();
    const auto cutScenes = ports_.cutScenes ? ports_.cutScenes() : nullptr;
    if (cutScenes) {
        cutScenes->PlayCutScene(model.cutsceneId);
        const auto current = cutScenes->CurrentCutScene();
        // Without its template the story is never finished, so it stays playable.
        if (!current || !current->IsPlaying() || current->Id() != model.cutsceneId)
            core::Debug::Log("#CutScene# Story " + model.id + " has no cut-scene " + model.cutsceneId +
                             " to play; it stays playable");
    }
    if (const auto events = ports_.gameplayEvents ? ports_.gameplayEvents() : nullptr)
        events->OnStoryStarted(story);
    if (ports_.analytics) ports_.analytics->SendStartStoryAnalytics(model.employee, model.id);
}

// The gameplay event, the tutorial gate and the menu refresh run at every call; the notice, save,
// statistic and analytics run only for a number above the stored one. With 3 stored, story 4 is
// announced and 4 is stored, so a repeated call stops at the early return.
void StoryEventsListener::OnStoryUnlocked(rules::StoryController& story) {
    const auto& model = story.StaticModel();
    const int chapter = statistics::VeskoStatisticsService::StoryNumber(model.id);
    // Read before SetStoryUnlocked overwrites it below. Without statistics it is 0, so any story
    // numbered 1 or more counts as new each time.
    const int last = ports_.statistics ? ports_.statistics->GetStoryUnlocked(model.employee) : 0;
    if (const auto events = ports_.gameplayEvents ? ports_.gameplayEvents() : nullptr)
        events->OnStoryUnlocked(story);
    if (ports_.tryStartAnyTutorial) (void)ports_.tryStartAnyTutorial();
    auto* screens = Screens();
    if (screens) screens->RefreshMainMenu();
    if (last >= chapter) return;  // announced already
    if (screens) {
        // Without localization the banner shows the text key itself.
        const std::string text =
            ports_.localization ? ports_.localization->Get("UI_NEW_STORY", "UI") : "UI_NEW_STORY";
        screens->NotifyNewEvent(ICON_NEW_STORY, text, true);
    }
    const auto game = ports_.gameSystem.Lock();
    // No save is requested while the game runs a cut-scene; if there is no game system, the save
    // goes ahead.
    if (!(game && game->IsCutsceneRunning) && ports_.saveService) ports_.saveService->Save({});
    if (ports_.statistics) ports_.statistics->SetStoryUnlocked(model.employee, model.id);
    if (ports_.analytics) ports_.analytics->SendUnlockedStoryAnalytics(model.employee, model.id);
}

void StoryEventsListener::OnStoryFinishPlay(rules::StoryController& story) {
    const auto& model = story.StaticModel();
    // Comes first so that the listeners, the tutorial gate and the prop people refreshed below
    // find the new step in the statistics.
    if (ports_.statistics) ports_.statistics->SetStoryCompleted(model.id);
    if (const auto events = ports_.gameplayEvents ? ports_.gameplayEvents() : nullptr)
        events->OnStoryFinished(story);
    if (ports_.tryStartAnyTutorial) (void)ports_.tryStartAnyTutorial();
    auto* screens = Screens();
    if (screens) screens->RefreshMainMenu();
    if (ports_.analytics) ports_.analytics->SendFinishedStoryAnalytics(model.employee, model.id);
    if (ports_.tryStartSideStoryTutorial) (void)ports_.tryStartSideStoryTutorial();
    if (const auto props = ports_.propPeople ? ports_.propPeople() : nullptr) props->RefreshPropPeople();
    // The popup appears only after the last main chapter; the screens are tested first, which
    // spares the search when nothing can be shown.
    if (screens && IsLastMainChapter(story))
        screens->ShowMessagePopup("UI_MAX_REPUTATION_TITLE", "UI_MAX_REPUTATION_DESC",
                                  "IDFA_CONFIRMATION_MENU_OK", ICON_REPUTATION_MAX);
}

// Compares ids with the main story of the greatest need: among needs of 100, 250 and 900, the
// story needing 900 is the last. Without static models or main stories the answer is false.
bool StoryEventsListener::IsLastMainChapter(const rules::StoryController& story) const {
    if (!ports_.staticModels) return false;
    std::vector<std::shared_ptr<const rules::StoryStaticModel>> mains;
    for (const auto& record : ports_.staticModels->GetStaticModels())
        if (record && record->Type() == rules::StoryType::Main) mains.push_back(record);
    if (mains.empty()) return false;
    // Sorts a local list of pointers, leaving the service's data as it was. The sort is not
    // stable, so if several share the highest need, any of them may end up last.
    std::sort(mains.begin(), mains.end(),
              [](const auto& a, const auto& b) { return a->resourceNeeded < b->resourceNeeded; });
    return mains.back()->id == story.StaticModel().id;
}

}  // namespace salon::game
