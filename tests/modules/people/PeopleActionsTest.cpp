/*
 * Each people action is run by a separate director machine, and its effect is checked on the
 * person it names by id. Run builds and starts that machine, and the test then looks at the
 * director's state, at the person's own machine, or at its view, navigation and animator. Actions
 * that take time need frames after Run, because the director only starts them.
 */
#include <gtest/gtest.h>

#include "core/fsm/IFsm.h"
#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleTestWorld.h"
#include "modules/people/actions/PeopleActions.h"
#include "platform/fsm/Machine.h"
#include "platform/log/LogCapture.h"

namespace modules::people::test {
namespace {

using platform::fsm::Machine;

// A director machine that acts on people from outside: "Act" runs one action, then waits in "Waiting" for
// DONE, which leads to "Done".
struct PeopleActionsTest : ::testing::Test, PeopleTestWorld {
    // The action text is pasted into the JSON of "Act", so it has to be one complete action
    // object. The caller owns the machine. Where a test discards it, the machine is gone at the
    // end of the statement, and what the action did to the person remains.
    std::unique_ptr<Machine> Run(const std::string& action) {
        auto definition = machines->Read(nlohmann::ordered_json::parse(R"({"states": [
            {"name": "Act", "actions": [)" + action + R"(], "transitions": {"FINISHED": "Waiting"}},
            {"name": "Waiting", "transitions": {"DONE": "Done"}}, {"name": "Done"}]})"),
                                         "Director");
        EXPECT_NE(definition, nullptr) << action;
        // EXPECT_NE records the failure but does not leave the function, so the null definition
        // needs its own exit.
        if (!definition) return nullptr;
        auto machine = std::make_unique<Machine>(definition, machines, nullptr);
        for (const auto& state : machine->States()) {
            // The actions get their services from the container. This has to come before Start,
            // which enters "Act" and runs the action at once.
            for (const auto& a : state->Actions()) container.Inject(a);
        }
        machine->Start();
        return machine;
    }
};

TEST_F(PeopleActionsTest, AnActionForAMissingPersonIsLoggedAndFinishes) {
    platform::LogCapture log;
    const auto machine = Run(R"({"type": "PeopleSendEvent", "params": {"peopleId": 9, "eventName": "GO"}})");
    EXPECT_TRUE(log.Contains("Unable to find people with id 9. Action PeopleSendEvent wont execute."));
    // The action finishes although it found nobody, so a wrong id does not hold the director in
    // "Act".
    EXPECT_EQ(machine->ActiveStateName(), "Waiting");
}

TEST_F(PeopleActionsTest, OneMachineTalksToAnotherPersonsMachine) {
    const auto person = SpawnPerson(1);
    Run(R"({"type": "PeopleSendStringData",
            "params": {"peopleId": 1, "variableName": "Note", "variableValue": "hello"}})");
    EXPECT_EQ(person->Fsm()->GetString("Note"), "hello");
    const auto machine = Run(R"({"type": "PeopleSendEvent", "params": {"peopleId": 1, "eventName": "GO"}})");
    EXPECT_EQ(machine->ActiveStateName(), "Waiting");
    EXPECT_EQ(StateOf(*person), "Walk");

    // Without a view there is no machine to reach, and nothing happens.
    person->DespawnFromWorld();
    Run(R"({"type": "PeopleSendEvent", "params": {"peopleId": 1, "eventName": "GO"}})");
}

TEST_F(PeopleActionsTest, MovementActionsDriveTheNavigation) {
    const auto person = SpawnPerson(1);
    auto* view = ViewOf(*person);
    Run(R"({"type": "PeopleMoveToPoint", "params": {"peopleId": 1, "worldPoint": [10, 0, 0],
            "hasToChangeSpeed": true, "speed": 5}})");
    EXPECT_EQ(view->Speed(), 5);
    // The action gave no "hasToLook", so the person will not turn at the end of this walk.
    EXPECT_FALSE(person->Navigation()->HasToLookInDirection());
    // 10 units at speed 5 take 2 seconds, and 30 frames of 0.1 give 3.
    Frames(30, 0.1f);
    EXPECT_NEAR(view->Position().x, 10, 1e-3);
    // The quaternion is a turn of 90 degrees about the y axis.
    Run(R"({"type": "PeopleRotate", "params": {"peopleId": 1, "rotation": [0, 0.7071068, 0, 0.7071068]}})");
    EXPECT_TRUE(person->Navigation()->IsTurning());
    Run(R"({"type": "PeopleMoveToPoint", "params": {"peopleId": 1, "worldPoint": [10, 0, 10]}})");
    // One frame lets the path result arrive, so the stop meets a person that has somewhere to go.
    Frame(0.1f);
    Run(R"({"type": "PeopleStopMoving", "params": {"peopleId": 1}})");
    EXPECT_FALSE(view->IsMoving());
}

TEST_F(PeopleActionsTest, AnimationActionsSendTheirFinishEventOnlyForTheLatestRequest) {
    const auto person = SpawnPerson(1);
    const auto trigger = Run(R"({"type": "PeopleTriggerAnimation",
            "params": {"peopleId": 1, "triggerName": "Wave", "onAnimationFinishedEvent": "DONE"}})");
    // "Wave" lasts 0.5 seconds in the template, so one second is enough for its finish to send
    // DONE.
    Frames(10, 0.1f);
    EXPECT_EQ(trigger->ActiveStateName(), "Done");

    const auto replaced = Run(R"({"type": "PeopleChangeAnimationState",
            "params": {"peopleId": 1, "parameterName": "sitting", "parameterValue": true,
                       "onAnimationFinishedEvent": "DONE"}})");
    // The parameter is set while the action runs, before any frame has passed.
    EXPECT_TRUE(ViewOf(*person)->animator->GetBool("sitting"));
    // This later request takes the place of the one "replaced" waits for and names no finish event
    // itself. A second later the first director is therefore still in "Waiting".
    Run(R"({"type": "PeopleTriggerAnimation", "params": {"peopleId": 1, "triggerName": "Wave"}})");
    Frames(10, 0.1f);
    EXPECT_EQ(replaced->ActiveStateName(), "Waiting");
}

}  // namespace
}  // namespace modules::people::test
