/*
 * Checks what happens to the salon around a cut-scene: what is frozen and hidden at its start, and
 * what is restored, marked as played and saved at its end. The cut-scenes themselves are minimal
 * and mostly end themselves through FinishCutScene. The order of steps is read from the rig's
 * shared list of calls, into which the save is written by a hook. A story has to be registered for
 * the cut-scene before the end marks anything as played or saves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/LogCapture.h"
#include "salon/game/cutscenes/GameCutSceneRig.h"

namespace {

using cutscenetest::Calls;
using cutscenetest::GameCutSceneRig;
using salon::game::city::SalonLayers;

bool HasCall(const Calls& calls, const std::string& call) {
    return std::ranges::find(calls, call) != calls.end();
}
// Gives the first place of the call. One that was not made gets the size of the list and so counts
// as later than the recorded ones, which matters when it stands on the right of a comparison.
std::ptrdiff_t IndexOf(const Calls& calls, const std::string& call) {
    return std::ranges::find(calls, call) - calls.begin();
}

// A cut-scene that moves the clock to 20:00 and then ends itself.
std::string ClockThenFinish() {
    // The short wait keeps the cut-scene alive after the clock change, so that the clock can be
    // ticked with the new time before the end puts the old one back.
    return GameCutSceneRig::Machine(
        {{R"([{"type": "CutSceneSetGameTime", "params": {"NewGameTime": 2000}}])", ""},
         {R"([{"type": "Wait", "params": {"time": 0.15}}])", ""},
         {R"([{"type": "FinishCutScene"}])", ""}});
}

TEST(CutSceneEventsListener, TheStartFreezesTheSalonAndDressesItForTheCutScene) {
    GameCutSceneRig rig;
    rig.Template("CS_WAIT",
                 GameCutSceneRig::Machine({{R"([{"type": "Wait", "params": {"time": 10}}])", ""}}));
    rig.System().PlayCutScene("CS_WAIT");
    // One frame is enough for the start to take effect.
    rig.Frame();

    EXPECT_FALSE(rig.root->IsGameplayRunning);
    EXPECT_TRUE(rig.root->IsCutsceneRunning);
    EXPECT_TRUE(HasCall(rig.calls, "camera:lock"));
    EXPECT_TRUE(HasCall(rig.calls, "input:lock:DialogBackgroundButton"));
    // Every menu goes first, then the HUD and the header.
    EXPECT_LT(IndexOf(rig.calls, "ui:hide-menus"), IndexOf(rig.calls, "ui:hide-hud"));
    EXPECT_LT(IndexOf(rig.calls, "ui:hide-hud"), IndexOf(rig.calls, "ui:hide-header"));
    EXPECT_TRUE(rig.sceneCamera->ShowsLayer(SalonLayers::Cutscene));
    EXPECT_FALSE(rig.sceneCamera->ShowsLayer(SalonLayers::Gameplay));
    // The HUD must not come back while the cut-scene is playing.
    EXPECT_FALSE(HasCall(rig.calls, "ui:show-hud"));
}

TEST(CutSceneEventsListener, TheFinishRestoresTheSalonFinishesTheStoryAndSaves) {
    GameCutSceneRig rig;
    // Links the story to the cut-scene, so that the end of the one finishes the other.
    rig.Story("MAIN_CHAPTER_2", "CS_CLOCK");
    rig.Template("CS_CLOCK", ClockThenFinish());
    // Differs from the clock's starting value of 900, so the check below shows that the time from
    // before the cut-scene returns and not a default.
    rig.clock->time = 930;
    rig.save->onSave = [&rig] { rig.calls.push_back("save"); };
    rig.System().PlayCutScene("CS_CLOCK");
    for (int i = 0; i < 5; ++i) rig.Frame();

    EXPECT_FALSE(rig.System().IsAnyCutScenePlaying());
    // The cut-scene's clock change was seen while it played and is undone at its end.
    EXPECT_EQ(rig.clock->seenByTick, (std::vector<int>{2000}));
    EXPECT_EQ(rig.clock->time, 930);
    EXPECT_TRUE(rig.root->IsGameplayRunning);
    EXPECT_FALSE(rig.root->IsCutsceneRunning);
    EXPECT_TRUE(rig.stories->Find("MAIN_CHAPTER_2")->IsPlayed());
    EXPECT_TRUE(HasCall(rig.calls, "camera:unlock"));
    EXPECT_TRUE(HasCall(rig.calls, "input:unlock"));
    EXPECT_TRUE(HasCall(rig.calls, "ui:show-hud"));
    EXPECT_TRUE(HasCall(rig.calls, "ui:show-header"));
    EXPECT_TRUE(HasCall(rig.calls, "actors:despawn-all"));
    EXPECT_FALSE(rig.sceneCamera->ShowsLayer(SalonLayers::Cutscene));
    EXPECT_TRUE(rig.sceneCamera->ShowsLayer(SalonLayers::Gameplay));
    // One save, once the story is marked played and the salon is back.
    EXPECT_EQ(rig.save->saves, 1);
    // Both the played mark and the cleared stage have to come before the save, or the saved game
    // would hold the state from the middle of the cut-scene.
    EXPECT_LT(IndexOf(rig.calls, "story:finished:MAIN_CHAPTER_2"), IndexOf(rig.calls, "save"));
    EXPECT_LT(IndexOf(rig.calls, "actors:despawn-all"), IndexOf(rig.calls, "save"));
    EXPECT_FALSE(HasCall(rig.calls, "ui:review"));
}

// Plays the same machine as the test before but registers no story, so the difference in saves
// comes from the story alone.
TEST(CutSceneEventsListener, ACutSceneWithoutAStoryRestoresTheSalonButSavesNothing) {
    platform::LogCapture log;
    GameCutSceneRig rig;
    rig.Template("CS_ALONE", ClockThenFinish());
    rig.System().PlayCutScene("CS_ALONE");
    for (int i = 0; i < 5; ++i) rig.Frame();

    EXPECT_FALSE(rig.System().IsAnyCutScenePlaying());
    EXPECT_EQ(rig.clock->time, 900);
    EXPECT_TRUE(rig.root->IsGameplayRunning);
    EXPECT_TRUE(HasCall(rig.calls, "ui:show-hud"));
    EXPECT_EQ(rig.save->saves, 0);
}

// The review follows the eighth chapter, named by its cut-scene id or by its story's id.
TEST(CutSceneEventsListener, TheEighthChapterAsksForAReviewAfterTheSave) {
    // Each row pairs a story with its cut-scene. In the second the story id does not match, so the
    // cut-scene id has to be enough; the third is a neighbouring chapter that must not ask.
    struct Case {
        const char* story;
        const char* cutScene;
        bool asks;
    };
    const Case cases[] = {{"MAIN_CHAPTER_8", "CS_MAIN_CHAPTER_8", true},
                          {"STORY_X", "MAIN_CHAPTER_8", true},
                          {"MAIN_CHAPTER_7", "CS_MAIN_CHAPTER_7", false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.cutScene);
        GameCutSceneRig rig;
        rig.Story(row.story, row.cutScene);
        rig.Template(row.cutScene, GameCutSceneRig::Machine({{R"([{"type": "FinishCutScene"}])", ""}}));
        rig.save->onSave = [&rig] { rig.calls.push_back("save"); };
        rig.System().PlayCutScene(row.cutScene);
        rig.Frame();
        rig.Frame();
        EXPECT_EQ(HasCall(rig.calls, "ui:review"), row.asks);
        // The order is compared only where a review is expected, since an absent one would give
        // the size of the list and prove nothing.
        if (row.asks) {
            EXPECT_LT(IndexOf(rig.calls, "save"), IndexOf(rig.calls, "ui:review"));
        }
    }
}

}  // namespace
