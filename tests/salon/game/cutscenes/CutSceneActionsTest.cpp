/*
 * Plays small cut-scenes on GameCutSceneRig and checks which state their machine reaches and which
 * calls the services record. A test registers a template under a name, starts it with PlayCutScene
 * and then pumps Frame, because the machine moves on in frames and not inside the callbacks. The
 * machines are written as pairs of an action list and the event that leaves the state; an empty
 * event means the state is left once its actions are done. Machines that must stay readable end in
 * a long Wait, so State() still names a state after the action under test. The last test plays the
 * authored asset files in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/log/LogCapture.h"
#include "salon/game/cutscenes/GameCutSceneRig.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneStyleSubController.h"

namespace {

using cutscenetest::Calls;
using cutscenetest::GameCutSceneRig;

// Compares whole entries, so an argument recorded as part of the call, such as the filter name in
// "input:lock:ReceptionButton", has to be given too.
bool Has(const Calls& calls, const std::string& call) {
    return std::ranges::find(calls, call) != calls.end();
}

// Builds two states: S0 shows the line and is left by LINE_DONE, the event the action is told to
// send, and S1 waits so that the cut-scene does not end before the test has looked at it. The flag
// is spliced in as a bare JSON true or false.
std::string DialogLine(bool hideOnExit) {
    return GameCutSceneRig::Machine(
        {{std::string(
              R"([{"type": "ShowCutSceneDialog", "params": {"MessageKey": "CUT_LINE", "MessageSheet": "CUTS",
            "OnlyDialog": true, "Face": "HAPPY", "Character": "PROTAGONIST", "CharacterSide": "RIGHT",
            "HideOnExit": )") +
              (hideOnExit ? "true" : "false") + R"(, "FinishEvent": "LINE_DONE"}}])",
          "LINE_DONE"},
         {R"([{"type": "Wait", "params": {"time": 10}}])", ""}});
}

// The machine waits on the line until the player dismisses it (and, when asked, the box has hidden); the
// filter in force before the line comes back.
TEST(ShowCutSceneDialog, WaitsForTheLineToBeDismissed) {
    for (const bool hideOnExit : {false, true}) {
        SCOPED_TRACE(hideOnExit);
        GameCutSceneRig rig;
        // Set before the cut-scene starts, so that the last check can tell that this very filter
        // is put back and not a fixed one.
        rig.select->filter = "ReceptionButton";
        rig.Template("CS_LINE", DialogLine(hideOnExit));
        rig.System().PlayCutScene("CS_LINE");
        // One frame enters S0 and a second would already bring a machine that nothing holds to S1.
        // Two frames therefore show that the line is what keeps it in S0.
        rig.Frame();
        rig.Frame();

        ASSERT_EQ(rig.dialog->lines.size(), 1u);
        const auto& line = rig.dialog->lines.front();
        EXPECT_EQ(line.messageKey, "CUT_LINE");
        EXPECT_EQ(line.sheet, "CUTS");
        EXPECT_FALSE(line.showCharacterTexture);
        EXPECT_EQ(line.faceType, salon::game::eDialogFaceType::HAPPY);
        EXPECT_EQ(line.characterSide, salon::game::eDialogCharacterSide::RIGHT);
        EXPECT_EQ(rig.State(), "S0");

        // Runs the callback that the action gave to ShowDialog. The machine acts on it in the next
        // frame, hence the Frame call after it.
        rig.dialog->dismiss();
        rig.Frame();
        if (hideOnExit) {
            EXPECT_TRUE(Has(rig.calls, "dialog:hide"));
            // Dismissal alone is not enough with HideOnExit: the action has asked the box to hide
            // and holds LINE_DONE back until the hidden callback runs.
            EXPECT_EQ(rig.State(), "S0");
            rig.dialog->hidden();
            rig.Frame();
        } else {
            EXPECT_FALSE(Has(rig.calls, "dialog:hide"));
        }
        EXPECT_EQ(rig.State(), "S1");
        // Looking at the last entry also checks the order: the old filter returns after the dialog
        // calls. The camera stays locked, since the cut-scene is still playing.
        EXPECT_EQ(rig.calls.back(), "input:lock:ReceptionButton");
        EXPECT_FALSE(Has(rig.calls, "camera:unlock"));
    }
}

// The two cover actions take a callback, which RecordingScreens runs at once, so the half-second
// durations cost no frames here.
TEST(CutSceneScreenActions, CoverAndNoticeActionsReachTheScreens) {
    GameCutSceneRig rig;
    rig.Template("CS_SCREENS", GameCutSceneRig::Machine(
                                   {{R"([{"type": "ShowBlackCover", "params": {"Duration": 0.5}}])", ""},
                                    {R"([{"type": "HideHeader"}, {"type": "ShowNewDayWidget"}])", ""},
                                    {R"([{"type": "HideBlackCover", "params": {"Duration": 0.5}}])", ""},
                                    {R"([{"type": "Wait", "params": {"time": 10}}])", ""}}));
    rig.System().PlayCutScene("CS_SCREENS");
    // Each frame brings the machine one state further: S0 in the first, S3 in the fourth.
    for (int i = 0; i < 4; ++i) rig.Frame();

    EXPECT_EQ(rig.State(), "S3");
    EXPECT_TRUE(Has(rig.calls, "ui:cover-in"));
    EXPECT_TRUE(Has(rig.calls, "ui:cover-out"));
    // The new-day notice raises no alert badge.
    EXPECT_TRUE(Has(rig.calls, "ui:notice:icon_sun:UI_NEW_DAY:quiet"));
}

// A menu that cannot open would leave the cut-scene (and the whole game) waiting: it is skipped instead.
TEST(CutSceneScreenActions, MenuChoicesWaitForTheMenuOrGoOnWithoutIt) {
    for (const bool hasMenus : {true, false}) {
        SCOPED_TRACE(hasMenus);
        GameCutSceneRig rig;
        // With no menus the screens return false and drop the callback, so CHOSEN cannot come from
        // the menu and the action has to let the machine go on itself.
        rig.screens->hasMenus = hasMenus;
        rig.Template(
            "CS_LOVE",
            GameCutSceneRig::Machine(
                {{R"([{"type": "ShowLoveInterestSelectionMenu", "params": {"onHideEvent": "CHOSEN"}}])",
                  "CHOSEN"},
                 {R"([{"type": "Wait", "params": {"time": 10}}])", ""}}));
        rig.System().PlayCutScene("CS_LOVE");
        rig.Frame();
        rig.Frame();
        // The open menu holds S0 over two frames. Running the stored callback stands for the menu
        // being hidden, and the next frame takes the CHOSEN event to S1.
        if (hasMenus) {
            EXPECT_EQ(rig.State(), "S0");
            rig.screens->pendingMenuCallback();
            rig.Frame();
        }
        // Without menus the same two frames have already led to S1.
        EXPECT_EQ(rig.State(), "S1");
    }
}

// The first frame enters the state that holds FinishCutScene, and by the second the cut-scene is
// gone and gameplay runs again, though nothing outside the machine stopped it.
TEST(FinishCutScene, EndsTheCutSceneFromItsMachine) {
    GameCutSceneRig rig;
    rig.Template("CS_END", GameCutSceneRig::Machine({{R"([{"type": "FinishCutScene"}])", ""}}));
    rig.System().PlayCutScene("CS_END");
    rig.Frame();
    rig.Frame();

    EXPECT_EQ(rig.System().CurrentCutScene(), nullptr);
    EXPECT_TRUE(rig.root->IsGameplayRunning);
}

// Adds one salon zone, "chair", to the rig. Its level starts at 1 with a maximum of 2, so one
// level-up has an effect and a second one meets the limit. A test that uses the rig disposes the
// chair itself at its end.
struct ZoneRig : GameCutSceneRig {
    std::shared_ptr<salon::rules::VeskoZoneController> chair;
    ZoneRig() {
        scene.records->Add("B_CHAIR", "ChairCut")->maxLevel = 2;
        chair = std::dynamic_pointer_cast<salon::rules::VeskoZoneController>(
            scene.zones->Create("chair", "B_CHAIR"));
        chair->Initialize();
        chair->model()->level = 1;
    }
    // Plays the given actions as S0, followed by a waiting S1. The first frame runs the actions
    // and the second moves on, so S1 afterwards means that none of them held the machine.
    void Run(const std::string& actions) {
        Template("CS_ZONE", Machine({{actions, ""}, {R"([{"type": "Wait", "params": {"time": 10}}])", ""}}));
        System().PlayCutScene("CS_ZONE");
        Frame();
        Frame();
    }
};

TEST(CutSceneZoneActions, LevelAndUnlockChangeTheSalonZoneUpToItsMaximum) {
    ZoneRig rig;
    // The level goes from 1 to 2 and the second level-up leaves it at 2. The unknown zone comes
    // last and must not keep the machine from S1.
    rig.Run(R"([{"type": "LevelUpZone", "params": {"ZoneId": "chair"}},
                {"type": "LevelUpZone", "params": {"ZoneId": "chair"}},
                {"type": "UnlockZone", "params": {"ZoneId": "chair"}},
                {"type": "LevelUpZone", "params": {"ZoneId": "nowhere"}}])");

    EXPECT_EQ(rig.State(), "S1");
    EXPECT_EQ(rig.chair->model()->level, 2);
    EXPECT_TRUE(rig.chair->veskoModel()->IsUnlocked());
    rig.chair->Dispose();
}

TEST(CutSceneZoneActions, TheStyleChoiceOpensTheMenuForASalonZoneAndGoesOnWithoutOne) {
    // An empty menu text marks a zone for which no menu is expected.
    struct Case {
        const char* zone;
        const char* menu;
    };
    // The expected call is put together by RecordingScreens: "nozoom" comes from UseZoneZoom being
    // false, while "follow" is what the action passes without being told.
    const Case cases[] = {{"chair", "ui:furniture-menu:follow:nozoom"}, {"nowhere", ""}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.zone);
        platform::LogCapture log;
        ZoneRig rig;
        rig.Template("CS_STYLE",
                     GameCutSceneRig::Machine(
                         {{std::string(R"([{"type": "ShowZoneStyleChangeMenu", "params": {"ZoneId": ")") +
                               row.zone + R"(", "FinishEvent": "CHOSEN", "UseZoneZoom": false}}])",
                           "CHOSEN"},
                          {R"([{"type": "Wait", "params": {"time": 10}}])", ""}}));
        rig.System().PlayCutScene("CS_STYLE");
        rig.Frame();
        rig.Frame();
        if (*row.menu) {
            EXPECT_TRUE(Has(rig.calls, row.menu));
            // Unlike the dialog line above, this menu has the camera released while the cut-scene
            // is still playing.
            EXPECT_TRUE(Has(rig.calls, "camera:unlock"));
            EXPECT_EQ(rig.State(), "S0");
            // Here the stored callback stands for a style being selected; for the love interest
            // menu it stands for the menu being hidden.
            rig.screens->pendingMenuCallback();
            rig.Frame();
        } else {
            EXPECT_TRUE(
                log.ContainsSubstring("ShowZoneStyleChangeMenu: the Zone nowhere is not a salon zone"));
        }
        EXPECT_EQ(rig.State(), "S1");
        rig.chair->Dispose();
    }
}

}  // namespace

namespace {

// Reads a whole file below SALON_ASSETS_DIR, which must be defined as text for the build. A file
// that cannot be opened gives an empty string and no error, so callers have to check for that.
std::string AssetText(const std::string& path) {
    std::ifstream in(std::string(SALON_ASSETS_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The authored test cut-scene runs its cover, flow, screen, zone and dialog actions through to its end, and
// the salon is given back.
TEST(AuthoredTestCutScene, RunsFromItsFirstStateToFinishCutScene) {
    GameCutSceneRig rig;
    for (const char* path :
         {"templates/Salon/FSM/CutScenes/TEST_CUTSCENE.json", "fsm/CutScenes/TEST_CUTSCENE.json"}) {
        const auto text = AssetText(path);
        // Stops with the path in the message when the file was not read; parsing the empty text
        // would throw instead.
        ASSERT_FALSE(text.empty()) << path;
        // Stored under the same relative path as in the assets, and parsed as ordered_json so that
        // the keys keep the order of the file.
        rig.files.Write(path, nlohmann::ordered_json::parse(text));
    }
    rig.System().PlayCutScene("TEST_CUTSCENE");
    // Runs until the dialog line appears, but for ten frames at most, so a machine that gets stuck
    // fails the next check instead of looping forever.
    for (int i = 0; i < 10 && rig.dialog->lines.empty(); ++i) rig.Frame();
    ASSERT_EQ(rig.dialog->lines.size(), 1u);
    // The clock was ticked once and already showed the cut-scene's time, so the time change comes
    // before the dialog.
    EXPECT_EQ(rig.clock->seenByTick, (std::vector<int>{2000}));
    rig.dialog->dismiss();
    rig.Frame();
    // The callback exists only once HideDialog has been called, and calling an empty std::function
    // throws.
    ASSERT_TRUE(rig.dialog->hidden);
    rig.dialog->hidden();
    // No salon zone here: the style choice is skipped and the cut-scene goes on to its end.
    for (int i = 0; i < 10 && rig.System().CurrentCutScene(); ++i) rig.Frame();

    EXPECT_EQ(rig.System().CurrentCutScene(), nullptr);
    EXPECT_TRUE(Has(rig.calls, "ui:cover-in"));
    EXPECT_TRUE(Has(rig.calls, "ui:cover-out"));
    EXPECT_TRUE(Has(rig.calls, "ui:notice:icon_sun:UI_NEW_DAY:quiet"));
    // 900 is the value SettableClock starts with, so the 2000 set during the cut-scene has been
    // undone.
    EXPECT_EQ(rig.clock->time, 900);
    EXPECT_TRUE(rig.root->IsGameplayRunning);
}

}  // namespace
