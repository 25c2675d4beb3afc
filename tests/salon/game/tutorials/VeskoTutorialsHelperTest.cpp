/*
 * Runs the tutorial gate and the tutorial progress service on a GateRig, which is built from an
 * ordered list of tutorial ids and step counts. The gate tests set the rig's due list, menu and
 * cut-scene state, ask the gate to start something, and read the outcome from its answer, the
 * rig's recorded calls and the log. The progress tests complete steps or whole tutorials, then
 * compare the events sent and the record made for saving. Every test builds its own rig, and the
 * table test builds one per row, so no progress or lock carries over.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/game/tutorials/TutorialsRig.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"

namespace {

using namespace tutorialstest;
using salon::game::tutorials::eTutorialLock;
using salon::game::tutorials::eVeskoTutorial;

// The position in this list decides which due tutorial is the candidate, so INTRO has to stay
// ahead of ENERGY for the filter row below to mean anything. The number is the step count.
const std::vector<std::pair<std::string, int>> kOrder = {
    {"INTRO", 3}, {"ENERGY", 2}, {"SIDE_STORY", 2}, {"MARKETING", 2}};

TEST(VeskoTutorialsHelperTest, TheGateStartsTheFirstDueTutorialOnlyWhenNothingElseHoldsTheScreen) {
    enum class Call { Any, Energy, AfterMenu };
    struct Case {
        const char* name;
        std::vector<std::string> due;
        Call call;
        bool running = false, menuOpen = false, cutScene = false;
        const char* started;  // none when nothing starts
        // A null line leaves the log unchecked for that row; it does not claim that nothing was
        // logged.
        const char* line;
    };
    const std::vector<Case> cases = {
        {"any due",
         {"ENERGY"},
         Call::Any,
         false,
         false,
         false,
         "ENERGY",
         "#Tutorial# Tutorial ENERGY should start."},
        {"nothing due", {}, Call::Any, false, false, false, nullptr, nullptr},
        {"a tutorial runs",
         {"ENERGY"},
         Call::Any,
         true,
         false,
         false,
         nullptr,
         "#Tutorial# A tutorial is running."},
        {"a menu is open",
         {"ENERGY"},
         Call::Any,
         false,
         true,
         false,
         nullptr,
         "#Tutorial# User is not in main menu."},
        {"a cut-scene plays",
         {"ENERGY"},
         Call::Any,
         false,
         false,
         true,
         nullptr,
         "#Tutorial# A cutscene is running."},
        // The candidate is chosen before the filter: INTRO stands first and the filter refuses it.
        {"INTRO before ENERGY", {"INTRO", "ENERGY"}, Call::Energy, false, false, false, nullptr, nullptr},
        {"ENERGY alone", {"ENERGY"}, Call::Energy, false, false, false, "ENERGY", nullptr},
        {"a menu closes, SIDE_STORY due",
         {"SIDE_STORY"},
         Call::AfterMenu,
         false,
         false,
         false,
         "SIDE_STORY",
         nullptr},
        {"a menu closes, MARKETING due",
         {"MARKETING"},
         Call::AfterMenu,
         false,
         false,
         false,
         nullptr,
         nullptr},
        {"MARKETING through the open gate",
         {"MARKETING"},
         Call::Any,
         false,
         false,
         false,
         "MARKETING",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GateRig rig(kOrder);
        // The running state comes from a real start of SIDE_STORY. What that start recorded is
        // cleared, so the calls compared below come from the gate alone.
        if (c.running) {
            rig.service->StartTutorial("SIDE_STORY");
            rig.calls->clear();
        }
        *rig.due = c.due;
        // The flag is inverted: the rig asks whether the player is on the main menu, the row
        // whether another menu covers it.
        rig.onMainMenu = !c.menuOpen;
        rig.cutScene = c.cutScene;
        platform::LogCapture log;
        bool answer = false;
        switch (c.call) {
            case Call::Any:
                answer = rig.gate->TryStartAnyTutorial();
                break;
            case Call::Energy:
                answer = rig.gate->TryStartTutorial(eVeskoTutorial::ENERGY);
                break;
            case Call::AfterMenu:
                answer = rig.gate->TryStartTutorialAfterMenuCloses();
                break;
        }
        // One field carries both expectations. With "ENERGY" the answer must be true and the calls
        // exactly {"enable ENERGY"}; with null the answer must be false and the calls empty, so a
        // refused start may leave no trace.
        EXPECT_EQ(answer, c.started != nullptr);
        EXPECT_EQ(*rig.calls, c.started ? std::vector<std::string>{std::string("enable ") + c.started}
                                        : std::vector<std::string>{});
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        }
    }
}

TEST(VeskoTutorialsHelperTest, ACompletedTutorialIsNeverStartedAgainAndTheNextDueOneIs) {
    GateRig rig(kOrder);
    *rig.due = {"INTRO", "ENERGY"};
    // INTRO stays in the due list, but its completion takes it out of the choice. ENERGY becomes
    // the candidate and passes the filter, whereas in the table the unfinished INTRO blocks the
    // same request.
    rig.progress->Complete("INTRO");
    EXPECT_TRUE(rig.gate->TryStartTutorial(eVeskoTutorial::ENERGY));
    EXPECT_EQ(*rig.calls, std::vector<std::string>{"enable ENERGY"});
}

TEST(VeskoTutorialsHelperTest, EachLockIsHeldOnceAndDisposeDropsThemAll) {
    GateRig rig(kOrder);
    auto& gate = *rig.gate;
    gate.EnableTutorialLock(eTutorialLock::TIME_FLOW);
    // Locks are held or not held, without a count. After two enables of TIME_FLOW, the one disable
    // further down is enough to free it.
    gate.EnableTutorialLock(eTutorialLock::TIME_FLOW);
    EXPECT_EQ(gate.Locks().size(), 1u);
    gate.DisableTutorialLock(eTutorialLock::MAIN_MENU);  // not held: nothing changes
    EXPECT_TRUE(gate.IsLockedByTutorial(eTutorialLock::TIME_FLOW));
    EXPECT_FALSE(gate.IsLockedByTutorial(eTutorialLock::MAIN_MENU));
    gate.EnableTutorialLock(eTutorialLock::MAIN_MENU);
    gate.DisableTutorialLock(eTutorialLock::TIME_FLOW);
    EXPECT_FALSE(gate.IsLockedByTutorial(eTutorialLock::TIME_FLOW));
    EXPECT_TRUE(gate.IsLockedByTutorial(eTutorialLock::MAIN_MENU));
    // Taken again so that two different locks are held when Dispose runs.
    gate.EnableTutorialLock(eTutorialLock::TIME_FLOW);
    gate.Dispose();
    EXPECT_TRUE(gate.Locks().empty());
}

TEST(VeskoTutorialProgressServiceTest,
     TheFirstStepOfAOneStepTutorialSendsStartButLeavesTheCompletedListAlone) {
    GateRig rig({{"INTRO", 1}, {"STORY", 3}});
    // Step 1 of 1 is both the first and the last step. It is handled as a first step, so Start is
    // sent and no Finish follows.
    rig.progress->CompleteStep("INTRO", 1);
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"01: Tutorial INTRO Steps", "Start: Tutorial INTRO"}));
    EXPECT_TRUE(rig.progress->GeneratePersistentData().completedTutorials.empty());
    // The stored step reaches the setting's steps all the same.
    EXPECT_TRUE(rig.progress->IsCompleted("INTRO"));
    // STORY has no stored step to set against its 3, so it stays open.
    EXPECT_FALSE(rig.progress->IsCompleted("STORY"));
}

TEST(VeskoTutorialProgressServiceTest, TheLastStepCompletesAndEveryCompleteSendsFinish) {
    GateRig rig({{"INTRO", 1}, {"STORY", 12}});
    // Steps 1 to 10 are skipped and the service accepts that. No Start event appears, because step
    // 1 was not reported, and 11 of 12 is still short of completion.
    rig.progress->CompleteStep("STORY", 11);
    EXPECT_FALSE(rig.progress->IsCompleted("STORY"));
    rig.progress->CompleteStep("STORY", 12);
    rig.progress->Complete("STORY");
    // The first Finish comes from step 12 and the second from the explicit Complete. The saved
    // list still names STORY once, so a repeated completion adds an event but no second entry.
    EXPECT_EQ(rig.Events(), (std::vector<std::string>{"11: Tutorial STORY Steps", "12: Tutorial STORY Steps",
                                                      "Finish: Tutorial STORY", "Finish: Tutorial STORY"}));
    EXPECT_EQ(rig.progress->GeneratePersistentData().completedTutorials, std::vector<std::string>{"STORY"});
}

TEST(VeskoTutorialProgressServiceTest, ProgressSurvivesTheSaveRecordAndLoadingReplacesIt) {
    GateRig rig({{"INTRO", 5}, {"STORY", 3}});
    rig.progress->CompleteStep("INTRO", 2);
    rig.progress->Complete("STORY");
    const auto record = rig.progress->GeneratePersistentData();

    GateRig restarted({{"INTRO", 5}, {"STORY", 3}});
    // INTRO is put further on than the record has it. Loading must bring it back from 4 to 2;
    // keeping the higher value or merging the two would fail below.
    restarted.progress->CompleteStep("INTRO", 4);
    restarted.progress->LoadPersistentData(record);
    const auto again = restarted.progress->GeneratePersistentData();
    // STORY was finished through Complete without any step, so it is found in the completed list
    // and has no entry among the steps.
    EXPECT_EQ(again.tutorialsSteps, (std::map<std::string, int>{{"INTRO", 2}}));
    EXPECT_EQ(again.completedTutorials, std::vector<std::string>{"STORY"});
    EXPECT_FALSE(restarted.progress->IsCompleted("INTRO"));
    EXPECT_TRUE(restarted.progress->IsCompleted("STORY"));
}

}  // namespace
