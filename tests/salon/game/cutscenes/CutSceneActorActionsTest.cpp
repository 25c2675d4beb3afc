// The cut-scene actions that stage actors and point the camera, each run by a cut-scene machine.
#include <gtest/gtest.h>

#include "modules/people/PeopleNavigationSubController.h"
#include "platform/log/LogCapture.h"
#include "salon/game/cutscenes/ActorsStage.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace actorstest {
namespace {

// Wraps one action as JSON. The params text is the inside of the object without its braces, so
// Act("DespawnActor", R"("ActorId": 42)") gives {"type": "DespawnActor", "params": {"ActorId":
// 42}}. Callers that join several params add the commas themselves.
std::string Act(const std::string& type, const std::string& params) {
    return R"({"type": ")" + type + R"(", "params": {)" + params + "}}";
}

// ActorId is an output here: {"var": "Actor"} names a variable of the machine, the action stores
// the new id in it, and the test reads it back with IntOf.
TEST(CutSceneActorActionsTest, SpawnActorMakesTheActorOfItsTypeAndWritesItsId) {
    struct Case {
        const char* params;
        eActorType type;
        eDialogCharacterType name;
    };
    // The params leave out ActorId, which the loop appends. Cases without an ActorName expect
    // NONE.
    const std::vector<Case> cases = {
        {R"("ActorType": "Story", "ActorName": "MAYOR")", eActorType::Story, eDialogCharacterType::MAYOR},
        {R"("ActorType": "SpecificClient", "HairStyle": 3, "BeardStyle": -1)", eActorType::SpecificClient,
         eDialogCharacterType::NONE},
        // Employees and the main character come on stage as random clients.
        {R"("ActorType": "Employee")", eActorType::RandomClient, eDialogCharacterType::NONE},
        {R"("ActorType": "MainCharacter")", eActorType::RandomClient, eDialogCharacterType::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.params);
        // A new stage for each case, so the one actor on it must come from this case.
        ActorsStage s;
        const auto machine =
            s.Run(Act("SpawnActor", std::string(c.params) + R"(, "ActorId": {"var": "Actor"})"));
        // Finished is the state the machine is in once the action is done. Events that the action
        // sends later lead on from there, to Arrived or Ended in the tests below.
        EXPECT_EQ(ActorsStage::StateOf(machine), "Finished");
        // Has to stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(s.actors->Actors().size(), 1u);
        const auto& actor = s.actors->Actors().front();
        EXPECT_EQ(ActorsStage::IntOf(machine, "Actor"), actor->Id());
        EXPECT_EQ(actor->actorModel().ActorType(), c.type);
        EXPECT_EQ(actor->actorModel().ActorName(), c.name);
        // No rotation is given in the params, so the actor must stand unturned.
        EXPECT_EQ(actor->View()->Rotation(), platform::Quaternion::Identity());
    }
}

// LOVE_INTEREST stands for whoever has been chosen and is resolved while spawning: the actor
// carries the name TOMAS, not LOVE_INTEREST.
TEST(CutSceneActorActionsTest, TheLoveInterestActorIsTheFirstLoveInterestWhenNoneIsChosen) {
    ActorsStage s;
    const auto machine = s.Run(Act(
        "SpawnActor", R"("ActorType": "Story", "ActorName": "LOVE_INTEREST", "ActorId": {"var": "Actor"})"));
    ASSERT_EQ(s.actors->Actors().size(), 1u);
    EXPECT_EQ(s.actors->Actors().front()->actorModel().ActorName(), eDialogCharacterType::TOMAS);
    // The visual has to follow the resolved name as well. The search is for a part of the text, so
    // what surrounds the name does not matter.
    EXPECT_NE(ActorsStage::VisualOf(*s.actors->Actors().front()).find("StoryActor_tomas"), std::string::npos);
}

TEST(CutSceneActorActionsTest, DespawnActorEndsTheActorAndAMissingOneIsLoggedAndFinishes) {
    ActorsStage s;
    // Spawned directly on the stage and not by an action, because the id is needed to write the
    // JSON.
    const auto actor = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
    const int id = actor->Id();
    EXPECT_EQ(ActorsStage::StateOf(s.Run(Act("DespawnActor", R"("ActorId": )" + std::to_string(id)))),
              "Finished");
    // The actor has to leave both places that know it, the list of actors and the people of the
    // world.
    EXPECT_TRUE(s.actors->Actors().empty());
    EXPECT_EQ(s.world.people->Find(id), nullptr);

    // Opened after the first despawn, so the line found below must come from the second one.
    platform::LogCapture log;
    EXPECT_EQ(ActorsStage::StateOf(s.Run(Act("DespawnActor", R"("ActorId": 42)"))), "Finished");
    EXPECT_TRUE(log.Contains("#CutScene# the ActorID: 42 do not exist"));
}

// Whichever lookup fails, the action must log its line, leave the camera alone and still let the
// machine reach Finished, or a wrong id in a cut-scene would hold up everything after it.
TEST(CutSceneActorActionsTest, MissingActorsZonesAndSlotsAreLoggedAndTheMachineGoesOn) {
    struct Case {
        const char* action;
        // True where the actor has to be found, so that the lookup gets as far as the zone or the
        // slot. Those actions name the actor by id 0.
        bool withActor;
        // Compared with the log as it is written there, spacing included. The wording differs from
        // action to action, so a new row needs the text of its own action.
        const char* line;
    };
    const std::vector<Case> cases = {
        {R"({"type": "AnimateActor", "params": {"ActorId": 42, "AnimationName": "Idle"}})", false,
         "#CutScene# the ActorID: 42do not exist"},
        {R"({"type": "SetActorStyle", "params": {"ActorId": 42}})", false,
         "#CutScene# the ActorID: 42 do not exist"},
        {R"({"type": "MoveActorToZone", "params": {"ActorId": 42, "ZoneIdToMove": "stage"}})", false,
         "#CutScene# the ActorID: 42do not exist"},
        {R"({"type": "MoveActorToZone", "params": {"ActorId": 0, "ZoneIdToMove": "nowhere"}})", true,
         "#CutScene# the Zone nowheredo not exist"},
        {R"({"type": "MoveActorToSlot", "params": {"ActorId": 0, "ZoneId": "nowhere"}})", true,
         "#CutScene# the Zone nowheredo not exist"},
        {R"({"type": "MoveActorToSlot", "params": {"ActorId": 0, "ZoneId": "stage", "SlotType": "Cutscene_05"}})",
         true, "#CutScene# the Zone stagedo not have a slot Cutscene_05"},
        {R"({"type": "TeleportActorInToSlot", "params": {"ActorId": 42, "ZoneId": "stage"}})", false,
         "#CutScene# the ActorID: 42 do not exist"},
        {R"({"type": "TeleportActorInToSlot", "params": {"ActorId": 0, "ZoneId": "nowhere"}})", true,
         "#CutScene# the ZoneID: nowhere is not found in the scene"},
        {R"({"type": "TeleportActorInToSlot", "params": {"ActorId": 0, "ZoneId": "stage", "SlotType": "Cutscene_05"}})",
         true, "#CutScene# the SlotType: Cutscene_05 is not found in the Zone: stage"},
        {R"({"type": "TeleportActorInToZone", "params": {"ActorId": 42, "ZoneIdToTeleport": "stage"}})",
         false, "#CutScene# the ActorID: 42do not exist"},
        {R"({"type": "TeleportActorInToZone", "params": {"ActorId": 0, "ZoneIdToTeleport": "nowhere"}})",
         true, "#CutScene# the Zone: nowheredo not exist"},
        {R"({"type": "LockCameraOnSlot", "params": {"ZoneId": "nowhere"}})", false,
         "#CutScene# the Zone: nowheredo not exist"},
        {R"({"type": "LockCameraOnSlot", "params": {"ZoneId": "stage", "SlotType": "Cutscene_05"}})", false,
         "#CutScene# the Zone stagedo not have a slot Cutscene_05"},
        {R"({"type": "LockCameraOnZone", "params": {"ZoneId": "nowhere"}})", false,
         "#CutScene# the Zone: nowheredo not exist"},
        {R"({"type": "LockCameraOnPerson", "params": {"peopleId": 42}})", false,
         "#CutScene# no person with id 42 to lock the camera on"},
        {R"({"type": "LockCameraOnPerson", "params": {"searchByType": true, "peopleType": "Employee"}})",
         false, "#CutScene# no person of type Employee to lock the camera on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ActorsStage s;
        if (c.withActor) {
            // The JSON counts on id 0 for the first actor of a new stage. With another id the
            // action would stop at the missing actor and the zone or slot would not be tried.
            ASSERT_EQ(s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE)->Id(), 0);
        }
        platform::LogCapture log;
        EXPECT_EQ(ActorsStage::StateOf(s.Run(c.action)), "Finished");
        EXPECT_TRUE(log.Contains(c.line));
        // The lookups come before the camera is touched, so a failed lock must not leave a
        // half-done move behind.
        EXPECT_TRUE(s.camera->calls.empty());
    }
}

// The action starts the walk and finishes; the walk itself ends much later and is reported by the
// ARRIVED event, which takes the machine from Finished to Arrived.
TEST(CutSceneActorActionsTest, AMovedActorWalksToItsSlotAndItsArrivalReachesTheMachineInCutSceneFrames) {
    ActorsStage s;
    const auto actor = s.actors->SpawnClient(-1, -1, eStyleColorType::Red, eStyleColorType::Red);
    const auto machine = s.Run(Act("MoveActorToSlot", R"("ActorId": )" + std::to_string(actor->Id()) +
                                                          R"(, "ZoneId": "stage", "SlotType": "Cutscene_02",
                                                          "MoveCompletedEvent": "ARRIVED")"));
    // Reached while the actor is still on the way, so the move does not hold the machine.
    EXPECT_EQ(ActorsStage::StateOf(machine), "Finished");
    // The stage zone is at x 4 and its slot Cutscene_02 at x 8. A value of 4 would mean that the
    // slot was ignored.
    EXPECT_NEAR(actor->Navigation()->FinalPoint().x, 8.0f, 1e-4f);
    // Only the walkers and the engine run, as in a cut-scene frame: the people system is not ticked.
    for (int i = 0; i < 400 && ActorsStage::StateOf(machine) != "Arrived"; ++i) {
        // This order matters: EndJob closes the walking job started in the pass before,
        // ProcessEvents then hands out what it produced, arrivals included, and StartJob begins
        // the next. The loop gives up after 400 steps of 0.05 s, which is 20 s of walking.
        s.world.engine.Step(0.05f);
        s.world.walkSystem->EndJob();
        s.world.walkSystem->ProcessEvents();
        s.world.walkSystem->StartJob(0.05f);
    }
    EXPECT_EQ(ActorsStage::StateOf(machine), "Arrived");
}

// Both machines wait for an event of the same name from the same actor. The arrival belongs to the
// second move, so the first machine must not hear of it.
TEST(CutSceneActorActionsTest, ALaterMoveOfTheSameActorSilencesTheEarlierOne) {
    ActorsStage s;
    const auto actor = s.actors->SpawnClient(-1, -1, eStyleColorType::Red, eStyleColorType::Red);
    const std::string id = std::to_string(actor->Id());
    const auto first =
        s.Run(Act("MoveActorToZone",
                  R"("ActorId": )" + id + R"(, "ZoneIdToMove": "stage", "MoveCompletedEvent": "ARRIVED")"));
    const auto second = s.Run(Act("MoveActorToZone", R"("ActorId": )" + id + R"(, "ZoneIdToMove": "stage",
        "UseOffsets": true, "PositionOffset": [2, 0, 0], "MoveCompletedEvent": "ARRIVED")"));
    // Zone x 4 plus the offset 2 gives 6, so the second move has replaced the first target.
    EXPECT_NEAR(actor->Navigation()->FinalPoint().x, 6.0f, 1e-4f);
    // Pumps the whole world, unlike the test before, since the subject is who gets the event and
    // not which systems run.
    for (int i = 0; i < 400 && ActorsStage::StateOf(second) != "Arrived"; ++i) s.world.Frame(0.05f);
    EXPECT_EQ(ActorsStage::StateOf(second), "Arrived");
    // Checked after the arrival, when an event wrongly sent to the first machine would already
    // have moved it to Arrived.
    EXPECT_EQ(ActorsStage::StateOf(first), "Finished");
}

TEST(CutSceneActorActionsTest, TeleportsPlaceTheActorAtOnceOnTheZoneOrItsSlot) {
    ActorsStage s;
    const auto actor = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
    const std::string id = std::to_string(actor->Id());
    s.Run(Act("TeleportActorInToZone", R"("ActorId": )" + id + R"(, "ZoneIdToTeleport": "stage")"));
    // Read straight after the action with no frame in between: a teleport involves no walking.
    EXPECT_EQ(actor->View()->Position(), (platform::Vector3{4, 0, 0}));
    // No rotation was given, so the actor takes the one that belongs to the zone.
    EXPECT_EQ(actor->View()->Rotation(), platform::Quaternion::Euler(0, 90, 0));

    // The slot is at (8,0,0) and the offset [0,0,1] is added to it as given, which leads to x 8
    // and z 1.
    s.Run(Act("TeleportActorInToSlot",
              R"("ActorId": )" + id + R"(, "ZoneId": "stage", "SlotType": "Cutscene_02",
        "UseOffsets": true, "PositionOffset": [0, 0, 1], "Rotation": [0, 180, 0])"));
    EXPECT_NEAR(actor->View()->Position().x, 8.0f, 1e-4f);
    EXPECT_NEAR(actor->View()->Position().z, 1.0f, 1e-4f);
    // The given rotation replaces the one from the teleport before: the result is 180 degrees, not
    // 90 plus 180.
    EXPECT_EQ(actor->View()->Rotation(), platform::Quaternion::Euler(0, 180, 0));
}

// The wait flag does not hold the machine, which is in Finished either way. It decides whether
// ENDED is sent when the animation is over, and so whether the machine goes on to Ended.
TEST(CutSceneActorActionsTest, WaitingForAnAnimationSendsItsEventWhenItEnds) {
    for (const bool wait : {false, true}) {
        SCOPED_TRACE(wait);
        ActorsStage s;
        const auto actor = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
        const auto machine =
            s.Run(Act("AnimateActor", R"("ActorId": )" + std::to_string(actor->Id()) +
                                          R"(, "AnimationName": "Idle", "WaitUntilAnimationFinish": )" +
                                          (wait ? "true" : "false") + R"(, "EndAnimationEvent": "ENDED")"));
        EXPECT_EQ(ActorsStage::StateOf(machine), "Finished");
        // 40 steps of 0.05 s make 2 s, twice the length of the animation, so in the case without
        // waiting an unwanted event would have had time to arrive.
        for (int i = 0; i < 40; ++i) s.world.engine.Step(0.05f);  // the animation is 1 s long
        EXPECT_EQ(ActorsStage::StateOf(machine), wait ? "Ended" : "Finished");
    }
}

TEST(CutSceneActorActionsTest, StylesAreShownOnClientActorsOnlyAndWalkTypesSet) {
    ActorsStage s;
    // The 3 is the hair style, which must come back as the 03 in the name of the loaded hair.
    const auto client = s.actors->SpawnClient(3, -1, eStyleColorType::Red, eStyleColorType::Red);
    const auto story = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
    s.Run(Act("SetActorStyle", R"("ActorId": )" + std::to_string(client->Id()) + R"(, "StyleType": "Hair")"));
    const auto loader = client->Styles()->Loader(eStyleType::Hair);
    // Both the loader and its instance are needed before the name can be read, so the test stops
    // here if either is absent.
    ASSERT_TRUE(loader && loader->InstanceInScene.Get());
    EXPECT_NE(loader->InstanceInScene->name().find("Hair_03_disheveled"), std::string::npos);

    platform::LogCapture log;
    // The story actor is on stage but is no client, and the action reports it with the same line
    // as an id that is not there.
    s.Run(Act("SetActorStyle", R"("ActorId": )" + std::to_string(story->Id())));
    EXPECT_TRUE(log.Contains("#CutScene# the ActorID: " + std::to_string(story->Id()) + " do not exist"));

    // Walk types are not limited to clients: the story actor that was refused a style takes this
    // one.
    s.Run(Act("SetActorWalkType",
              R"("ActorId": )" + std::to_string(story->Id()) + R"(, "PeopleWalkType": "Run")"));
    EXPECT_EQ(story->View()->CurrentWalkType(), PeopleWalkType::Run);
    // A missing actor is passed over in silence.
    EXPECT_EQ(ActorsStage::StateOf(s.Run(Act("SetActorWalkType", R"("ActorId": 42)"))), "Finished");
}

TEST(CutSceneCameraActionsTest, TheCameraZoomsCentresLocksAndUnlocksAsTold) {
    struct Case {
        const char* action;
        // The expected camera calls as text, in order: a zoom gives factor and duration, a
        // centring gives point and duration.
        std::vector<std::string> calls;
    };
    // Without a duration a zoom takes 0.3 and a centring 0.5. The stage is at (4,0,0), so the
    // offset [0,0,2] leads to (4,0,2). With the zone's zoom the camera goes to (5,1,0) instead,
    // and the given 2 applies to the centring while the zoom keeps its 0.3. The key has to be
    // spelled TranstionDuration to have that effect.
    const std::vector<Case> cases = {
        {R"({"type": "CameraZoom", "params": {"ZoomFactor": 0.6}})", {"zoom 0.6 0.3"}},
        {R"({"type": "CameraZoom", "params": {"ZoomFactor": 0.2, "Duration": 1}})", {"zoom 0.2 1"}},
        {R"({"type": "LockCameraOnZone", "params": {"ZoneId": "stage"}})", {"center (4,0,0) 0.5"}},
        {R"({"type": "LockCameraOnZone", "params": {"ZoneId": "stage", "UseOffsets": true, "PositionOffset": [0, 0, 2]}})",
         {"center (4,0,2) 0.5"}},
        // With the zone's zoom the offsets do not apply.
        {R"({"type": "LockCameraOnZone", "params": {"ZoneId": "stage", "UseZoneZoom": true, "UseOffsets": true,
             "PositionOffset": [0, 0, 2], "TranstionDuration": 2}})",
         {"zoom 0.8 0.3", "center (5,1,0) 2"}},
        {R"({"type": "LockCameraOnSlot", "params": {"ZoneId": "stage", "SlotType": "Cutscene_02",
             "UseOffsets": true, "PositionOffset": [0, 1, 0]}})",
         {"center (8,1,0) 0.5"}},
        {R"({"type": "LockCameraOnPerson", "params": {"searchByType": true, "peopleType": "StoryActor"}})",
         {"lock on Person"}},
        {R"({"type": "UnlockCamera"})", {"unlock"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ActorsStage s;
        // Needed by the search for a StoryActor; the other cases run with the actor present and
        // take no notice of it.
        const auto actor = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
        EXPECT_EQ(ActorsStage::StateOf(s.Run(c.action)), "Finished");
        auto calls = s.camera->calls;
        // The recorded call ends in the name of the locked object. The object itself is compared
        // with the actor's, then the name is replaced by a fixed word so that the table need not
        // know it.
        if (!calls.empty() && calls[0].starts_with("lock on ")) {
            EXPECT_EQ(s.camera->lockedOn.Get(), actor->View()->gameObject().Get());
            calls[0] = "lock on Person";
        }
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(CutSceneCameraActionsTest, ThePersonToLockOnIsFoundByIdAmongTheSalonPeople) {
    ActorsStage s;
    // Puts a client into the salon beside the actor, so the lock has to pick the right person by
    // id and cannot just take whoever is there.
    s.world.Spawn(0, "VESKO_CLIENT");
    const auto actor = s.actors->Spawn(eActorType::Story, eDialogCharacterType::NONE);
    s.Run(Act("LockCameraOnPerson", R"("peopleId": )" + std::to_string(actor->Id())));
    EXPECT_EQ(s.camera->lockedOn.Get(), actor->View()->gameObject().Get());
}

}  // namespace
}  // namespace actorstest
