/*
 * Walking, turning, stopping and animation requests are followed here over simulated frames. A
 * walk begins with MoveTo, or with "GO" sent to the person's machine; the path result comes with a
 * later frame, the walker then moves the view, and a closing turn may follow. The tests read the
 * outcome from the view's transform, from the machine's state and from the events kept by a
 * RecordingListener. Frame counts are chosen against the template's speeds of 2 units and 360
 * degrees per second.
 */
#include <gtest/gtest.h>

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleTestWorld.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/log/LogCapture.h"

namespace modules::people::test {
namespace {

using platform::Quaternion;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct PeopleNavigationTest : ::testing::Test, PeopleTestWorld {
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    const Quaternion facingMinusX = Quaternion::LookRotation({-1, 0, 0});

    // The listener is added to the navigation the person has now. Spawning the same id again
    // replaces that navigation.
    std::shared_ptr<CountingController> Listened(int id) {
        auto person = SpawnPerson(id);
        person->Navigation()->AddExternalEventsListener(listener);
        return person;
    }
};

TEST_F(PeopleNavigationTest, AMachineWalksItsPersonAlongACurvedPathTurnsAndHearsTheEndOnce) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    person->SendEvent("GO");
    Frame(0.1f);  // the path arrives
    const auto& ring = view->Walk()->model().Segments;
    // The walk turns at (10, 0, 0), and the ring holds that corner as a curve at index 1.
    EXPECT_EQ(ring[1].isCurve, 1);
    EXPECT_TRUE(view->IsMoving());

    // 200 frames of 0.05 are 10 seconds, what 20 units take at 2 units per second. The curve
    // shortens the way, which leaves time for the closing quarter turn.
    Frames(200, 0.05f);
    ExpectNear(view->Position(), {10, 0, 10});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(view->Rotation(), facingMinusX)), 1.0f, 1e-4f);
    EXPECT_EQ(StateOf(*person), "Arrived");  // "NAVIGATION_COMPLETED" heard once
    EXPECT_EQ(listener->Count("target 1"), 1);
    EXPECT_EQ(listener->Count("node"), 3);
    EXPECT_EQ(listener->events.back(), "target 1");
    EXPECT_FALSE(view->IsMoving());
    // Arrival forgets the target, as Stop does.
    EXPECT_EQ(person->Navigation()->FinalPoint(), Vector3::Zero());
}

TEST_F(PeopleNavigationTest, APersonDespawnedWhenItArrivesIsGoneAndTheWalkGoesOnForOthers) {
    auto person = Listened(1);
    const auto other = SpawnPerson(2);
    std::weak_ptr<PeopleController> weak = person;
    // The despawn runs inside the person's own arrival callback. Only person 1 has this listener,
    // so person 2 is not affected by it.
    listener->onTarget = [this](PeopleController& arrived) { people->Despawn(arrived.Id()); };
    person->SendEvent("GO");
    other->SendEvent("GO");
    // The test's own reference has to go, or the weak pointer could not expire when the registry
    // lets the person go.
    person.reset();
    Frames(200, 0.05f);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(StateOf(*other), "Arrived");
}

TEST_F(PeopleNavigationTest, TurnsTakeTheirAngleOverTheSpeedAndAZeroTurnStillCompletes) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    // The person already faces this way, so the turn has an angle of zero. One short frame
    // completes it with the usual event.
    person->Navigation()->Look(view->Rotation());
    Frame(0.01f);
    // A turn of Look ends the navigation instead of reporting its direction.
    EXPECT_EQ(listener->events, (std::vector<std::string>{"target 1"}));

    person->Navigation()->Look(Quaternion::LookRotation({1, 0, 0}));  // 90 degrees at 360 per second
    // The turn needs 90 / 360 = 0.25 seconds. After 0.2 seconds it has done 0.8 of 90, which is 72
    // degrees, and the count is still the 1 from the zero turn. The third frame passes 0.25 and
    // completes it.
    Frames(2, 0.1f);
    EXPECT_EQ(listener->Count("target 1"), 1);
    EXPECT_NEAR(Quaternion::Angle(view->Rotation(), Quaternion::Identity()), 72, 0.5f);  // linear
    Frame(0.1f);
    EXPECT_EQ(listener->Count("target 1"), 2);
}

TEST_F(PeopleNavigationTest, ANewSegmentKillsTheTurnWithoutCompletingIt) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    person->Navigation()->Look(Quaternion::LookRotation({1, 0, 0}));
    Frame(0.1f);
    const Quaternion midway = view->Rotation();
    // A vertical direction turns nothing but still reaches the listener, flattened.
    person->Navigation()->OnNavigationSegmentCompleted({0, 1, 0});
    EXPECT_FALSE(person->Navigation()->IsTurning());
    // At 0.1 seconds the turn stood near 36 degrees. A living turn would end within this second,
    // so an unchanged rotation and a missing "target 1" show that it was killed.
    Frames(10, 0.1f);
    EXPECT_EQ(view->Rotation(), midway);
    EXPECT_EQ(listener->events, (std::vector<std::string>{"node"}));
}

TEST_F(PeopleNavigationTest, StopOnAnIdlePersonOnlyForgetsTheTarget) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    person->Navigation()->MoveTo({10, 0, 0}, facingMinusX);
    // The view is marked idle by hand while the walk is already requested, so Stop sees a person
    // that does not move. It resets point, rotation and look flag and leaves the walker alone.
    view->SetIsMoving(false);
    person->Navigation()->Stop();
    EXPECT_EQ(person->Navigation()->FinalPoint(), Vector3::Zero());
    EXPECT_EQ(person->Navigation()->FinalRotation(), Quaternion::Identity());
    EXPECT_TRUE(person->Navigation()->HasToLookInDirection());
    // 10 units at 2 per second take 5 seconds, and these frames give 8.
    Frames(80, 0.1f);  // the walker was not stopped
    ExpectNear(view->Position(), {10, 0, 0});
}

TEST_F(PeopleNavigationTest, StopWhileWalkingStopsTheWalkerWithoutAnEvent) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    person->SendEvent("GO");
    // After about a second the person is on the first leg, well short of the corner.
    Frames(10, 0.1f);
    person->Navigation()->Stop();
    const Vector3 stoodAt = view->Position();
    Frames(50, 0.1f);
    ExpectNear(view->Position(), stoodAt);
    // Stop reports no completion, so the machine never hears "NAVIGATION_COMPLETED" and stays in
    // "Walk".
    EXPECT_EQ(StateOf(*person), "Walk");
    EXPECT_EQ(listener->Count("target 1"), 0);
}

TEST_F(PeopleNavigationTest, APathErrorIsLoggedAndKeepsTheMachineWhereItIs) {
    platform::LogCapture log;
    const auto person = Listened(6);
    person->Navigation()->MoveTo({50, 0, 50});  // far from the graph: snapped, or refused
    platform::pathfinding::NavGraph none;
    // With an empty graph the next request has no node to start from or reach, so it must end in
    // an error.
    pathfinder->SetGraph(std::move(none));
    person->Navigation()->MoveTo({5, 0, 0});
    Frames(3, 0.1f);
    EXPECT_TRUE(log.ContainsSubstring("Failed to perform navigation operation for people with ID 6\nError:"));
    // Calling back() on an empty vector is undefined, so the test ends here if nothing was
    // recorded.
    ASSERT_FALSE(listener->events.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // message text open.
    EXPECT_EQ(listener->events.back().rfind("error ", 0), 0u);
    EXPECT_EQ(StateOf(*person), "Idle");
}

TEST_F(PeopleNavigationTest, ReinitialisingAPersonKillsItsTurn) {
    const auto person = Listened(1);
    auto* view = ViewOf(*person);
    person->Navigation()->Look(Quaternion::LookRotation({1, 0, 0}));
    Frame(0.1f);
    // Spawning a registered id gives the same person a new navigation. The turn belongs to the old
    // one, has 0.15 seconds left, and would finish in the frames below if it were still running.
    people->Spawn(1, "client");
    const Quaternion midway = view->Rotation();
    Frames(10, 0.1f);
    EXPECT_EQ(view->Rotation(), midway);
    EXPECT_EQ(listener->Count("target 1"), 0);
}

TEST_F(PeopleNavigationTest, TheLastAnimationRequestAloneHearsTheFinishOnce) {
    struct Waiter : Secondary::IPeopleAnimationEventsListener {
        int heard = 0;
        void OnAnimationFinished() override { ++heard; }
    };
    const auto person = SpawnPerson(1);
    auto first = std::make_shared<Waiter>();
    auto second = std::make_shared<Waiter>();
    person->Animation()->PlayAnimation("Sit", first);
    person->Animation()->PlayOneShotAnimation("Wave", second);
    // Two seconds would be enough for "Sit" (1 second) as well as "Wave" (0.5), so the first
    // waiter hears nothing because it was replaced, not because time ran out.
    Frames(20, 0.1f);
    EXPECT_EQ(first->heard, 0);
    EXPECT_EQ(second->heard, 1);
    person->Animation()->SetMovementSpeed(1.5f);
    EXPECT_EQ(ViewOf(*person)->animator->GetFloat("walk_speed"), 1.5f);
}

TEST_F(PeopleNavigationTest, APooledViewReusedBySecondPersonNeverCarriesTheFirstOnesWalk) {
    const auto first = Listened(1);
    auto* view = ViewOf(*first);
    first->Navigation()->MoveTo({10, 0, 10});  // the path result is still on its way
    people->Despawn(1);

    auto secondListener = std::make_shared<RecordingListener>();
    const auto second = SpawnPerson(2);
    second->Navigation()->AddExternalEventsListener(secondListener);
    // The rest of the test means something only if the pool handed out the same view again.
    ASSERT_EQ(ViewOf(*second), view);
    // The view is put on the corner node, so a leftover walk to (10, 0, 10) would visibly move it.
    view->SetPosition({10, 0, 0});
    Frames(100, 0.1f);  // the late result is dropped
    ExpectNear(view->Position(), {10, 0, 0});
    EXPECT_TRUE(secondListener->events.empty());

    // The reused view must still be able to walk for its new owner: 10 units take 5 of these 10
    // seconds.
    second->Navigation()->MoveTo({0, 0, 0});
    Frames(100, 0.1f);
    ExpectNear(view->Position(), {0, 0, 0});
    EXPECT_EQ(secondListener->Count("target 2"), 1);
    EXPECT_TRUE(listener->events.empty());
}

}  // namespace
}  // namespace modules::people::test
