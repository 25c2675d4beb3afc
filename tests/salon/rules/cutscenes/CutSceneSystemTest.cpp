/*
 * Follows cut scenes through their life: playing, restarting, replacing, finishing and disposing,
 * then checks which ids the loader refuses and which values the controller's setters accept. Each
 * system test plays by id on a CutSceneRig and compares three views of the result: the current
 * controller, the ordered notices and the number of loaded views. Where a test steps the engine
 * first, it reads the state that remains after a frame has passed.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/rules/cutscenes/CutSceneRig.h"
#include "salon/rules/cutscenes/CutSceneViewLoader.h"

namespace {

using cutscenetest::CutSceneRig;
using salon::rules::CutSceneViewLoader;

TEST(CutSceneSystem, ItsContainerStandsUnderTheDynamicObject) {
    CutSceneRig rig;
    const auto* holder = rig.system->ViewContainer().Get();
    // Fatal, since the lines below dereference the pointer.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "CutSceneViewContainer");
    ASSERT_NE(holder->parent(), nullptr);
    EXPECT_EQ(holder->parent()->name(), "Dynamic");
}

TEST(CutSceneSystem, PlaysTheTemplateNamedByItsIdAndReportsTheStart) {
    CutSceneRig rig;
    // The object in the template is deliberately named differently from the file, so the id check
    // below cannot pass by accident.
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"), "CS_A_Template");
    rig.system->PlayCutScene("CS_A");
    // The step gives the machine a frame to enter its state before the trace is read.
    rig.engine.Step(0.1f);

    ASSERT_TRUE(rig.system->IsAnyCutScenePlaying());
    // The instance takes the id as its name, so the story's cut-scene id matches it.
    EXPECT_EQ(rig.system->CurrentCutScene()->Id(), "CS_A");
    EXPECT_EQ(rig.listener->notices, (std::vector<std::string>{"start:CS_A"}));
    EXPECT_EQ(rig.machines.trace, (platform::fsm::testing::Trace{"enter:a"}));
}

TEST(CutSceneSystem, PlayingTheSameIdAgainRestartsTheSameController) {
    CutSceneRig rig;
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"));
    rig.system->PlayCutScene("CS_A");
    // Holding this pointer keeps the first controller alive, so a new one could not take over its
    // address and pass for it in the comparison.
    const auto first = rig.system->CurrentCutScene();
    rig.system->PlayCutScene("CS_A");

    EXPECT_EQ(rig.system->CurrentCutScene(), first);
    // The restart gives a second start notice with no finish between the two, and the view is not
    // loaded twice.
    EXPECT_EQ(rig.listener->notices, (std::vector<std::string>{"start:CS_A", "start:CS_A"}));
    EXPECT_EQ(rig.LoadedCount(), 1u);
}

TEST(CutSceneSystem, ADifferentCutSceneReplacesThePlayingOneWithoutFinishingIt) {
    CutSceneRig rig;
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"));
    rig.Template("CS_B", CutSceneRig::ProbeMachine("b"));
    rig.system->PlayCutScene("CS_A");
    rig.system->PlayCutScene("CS_B");
    rig.engine.Step(0.1f);

    EXPECT_EQ(rig.system->CurrentCutScene()->Id(), "CS_B");
    // A replaced cut scene leaves no "finish:CS_A", so a listener cannot count on a finish for
    // each start.
    EXPECT_EQ(rig.listener->notices, (std::vector<std::string>{"start:CS_A", "start:CS_B"}));
    EXPECT_EQ(rig.LoadedCount(), 1u);
}

TEST(CutSceneSystem, FinishingReportsAndUnloadsTheCurrentCutScene) {
    CutSceneRig rig;
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"));
    rig.system->PlayCutScene("CS_A");
    // Taken before finishing, because the system lets go of its current controller and the test
    // still wants to ask it whether it plays.
    const auto controller = rig.system->CurrentCutScene();
    rig.system->FinishCurrentCutScene();
    rig.engine.Step(0.1f);

    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(rig.system->CurrentCutScene(), nullptr);
    EXPECT_FALSE(rig.system->IsAnyCutScenePlaying());
    EXPECT_EQ(rig.listener->notices, (std::vector<std::string>{"start:CS_A", "finish:CS_A"}));
    EXPECT_EQ(rig.LoadedCount(), 0u);

    // Nothing is current any more: a second finish does nothing.
    rig.system->FinishCurrentCutScene();
    EXPECT_EQ(rig.listener->notices.size(), 2u);
}

// The hook runs while FinishCurrentCutScene is still at work. Unloading must therefore hit the
// finished CS_A and not whatever is current by then, or CS_B would vanish as soon as it began.
TEST(CutSceneSystem, ACutSceneStartedFromTheFinishNoticeStaysLoaded) {
    CutSceneRig rig;
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"));
    rig.Template("CS_B", CutSceneRig::ProbeMachine("b"));
    rig.listener->onFinished = [&rig](const std::string& id) {
        // The id check keeps a later finish of CS_B from starting it once more.
        if (id == "CS_A") rig.system->PlayCutScene("CS_B");
    };
    rig.system->PlayCutScene("CS_A");
    rig.system->FinishCurrentCutScene();
    rig.engine.Step(0.1f);

    ASSERT_TRUE(rig.system->IsAnyCutScenePlaying());
    EXPECT_EQ(rig.system->CurrentCutScene()->Id(), "CS_B");
    EXPECT_EQ(rig.LoadedCount(), 1u);
}

TEST(CutSceneSystem, DisposingUnloadsWithoutAFinishNotice) {
    CutSceneRig rig;
    rig.Template("CS_A", CutSceneRig::ProbeMachine("a"));
    rig.system->PlayCutScene("CS_A");
    // Dispose removes the view as finishing does, but the listener hears only of the start.
    rig.system->Dispose();
    rig.engine.Step(0.1f);

    EXPECT_EQ(rig.listener->notices, (std::vector<std::string>{"start:CS_A"}));
    EXPECT_EQ(rig.LoadedCount(), 0u);
}

TEST(CutSceneSystem, AMissingTemplateStartsNothing) {
    // Capturing begins before the rig is built and lasts through the call, so the message about
    // the missing view is in it.
    platform::LogCapture log;
    CutSceneRig rig;
    rig.system->PlayCutScene("CS_NOWHERE");

    EXPECT_EQ(rig.system->CurrentCutScene(), nullptr);
    EXPECT_TRUE(rig.listener->notices.empty());
    EXPECT_TRUE(log.Contains("#CUTSCENES# No Cutscene view with name CS_NOWHERE found."));
}

// Cut-scene ids come from game data: none of these may load a file outside the cut-scene folder, even one
// that exists there.
TEST(CutSceneViewLoader, RefusesIdsThatLeaveTheFolder) {
    struct Case {
        const char* id;
    };
    // The rows cover a parent step, a subfolder with either slash, an absolute path, a drive
    // prefix and a bare "..". The doubled backslash is a single one in the id.
    const Case cases[] = {{"../CS_OUTSIDE"}, {"sub/CS_A"}, {"sub\\CS_A"}, {"/tmp/CS_A"}, {"C:CS_A"}, {".."}};
    platform::LogCapture log;
    CutSceneRig rig;
    // This file really exists one level above the folder, where "../CS_OUTSIDE" would lead, so the
    // result differs from that of a file that cannot be found.
    rig.files.Write("CS_OUTSIDE.json", cutscenetest::Json{{"name", "CS_OUTSIDE"}});
    // Likewise writes cutscenes/sub/CS_A.json, so a subfolder id is turned down although its
    // template is there.
    rig.Template("sub/CS_A", CutSceneRig::ProbeMachine("a"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        // Cleared per row, so each id has to produce its own message.
        log.Clear();
        rig.system->PlayCutScene(row.id);
        EXPECT_EQ(rig.system->CurrentCutScene(), nullptr);
        EXPECT_EQ(rig.LoadedCount(), 0u);
        EXPECT_TRUE(log.ContainsSubstring("is not a plain name in the cut-scene folder"));
    }
    EXPECT_TRUE(rig.listener->notices.empty());
}

TEST(CutSceneViewLoader, JoinsTheFolderAndTheIdWithOneSlash) {
    // PathOf needs neither of the other two arguments, so they stay empty. The path has no
    // extension, although the rig writes its templates as .json files.
    EXPECT_EQ(CutSceneViewLoader("a/b", {}, {}).PathOf("CS_1"), "a/b/CS_1");
    EXPECT_EQ(CutSceneViewLoader("a/b/", {}, {}).PathOf("CS_1"), "a/b/CS_1");
}

TEST(VeskoCutSceneController, SettersRefuseAMissingMachineNameOrText) {
    CutSceneRig rig;
    // Line has no starting value and reads as empty text, while Count starts at 5. A refused write
    // and a write of 0 can therefore both be told from the starting state.
    rig.Template("CS_V", R"({"name":"CS","startState":"Run",
        "variables":[{"name":"Line","type":"string"},{"name":"Count","type":"int","value":5}],
        "states":[{"name":"Run"}]})");
    rig.system->PlayCutScene("CS_V");
    auto controller =
        std::dynamic_pointer_cast<salon::rules::VeskoCutSceneController>(rig.system->CurrentCutScene());
    ASSERT_NE(controller, nullptr);
    auto* machine = controller->View()->Fsm();
    ASSERT_NE(machine, nullptr);

    EXPECT_FALSE(controller->SetStringReference(nullptr, "Line", "hello"));
    EXPECT_FALSE(controller->SetStringReference(machine, "", "hello"));
    EXPECT_FALSE(controller->SetStringReference(machine, "Line", ""));
    // All three refused calls left the variable untouched.
    EXPECT_EQ(machine->GetString("Line"), "");
    EXPECT_TRUE(controller->SetStringReference(machine, "Line", "hello"));
    EXPECT_EQ(machine->GetString("Line"), "hello");

    EXPECT_FALSE(controller->SetIntReference(machine, "", 3));
    // Zero is a valid number and is written, unlike empty text, which the string setter refuses;
    // the change from 5 to 0 proves it.
    EXPECT_TRUE(controller->SetIntReference(machine, "Count", 0));
    EXPECT_EQ(machine->GetInt("Count"), 0);
    // Without the salon's systems no zone or person is found: nothing changes.
    controller->SetZoneViewObjectReference(machine, "Zone", "B_RECEPTION_AREA");
    controller->SetPeopleViewObjectReference(machine, "Person", 1);
}

}  // namespace
