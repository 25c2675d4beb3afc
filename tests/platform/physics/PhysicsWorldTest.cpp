/*
 * Steps a physics world through an engine and compares the trigger callbacks, contact counts and
 * query answers with hand-worked geometry. Two tests check the shape overlap and raycast functions
 * alone; the rest share a fixture whose helpers build trigger areas and sphere-shaped walkers.
 * Recorders on those objects append to one list of lines, so a single comparison covers who was
 * told, what and in which order. The usual round is to build or move objects, run one frame,
 * compare the list, and clear it before the next round. Queries also run between frames, because
 * they must not depend on a step having passed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/IFixedStepListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace platform::physics {
namespace {

// Writes "enter <other object>" / "exit <other object>" lines, tagged with its own object's name.
struct Recorder : Component, ITriggerListener {
    explicit Recorder(std::vector<std::string>& lines) : lines(lines) {}
    void OnTriggerEnter(Collider& other) override { lines.push_back(name() + " enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back(name() + " exit " + other.name()); }
    std::vector<std::string>& lines;
};

// Throws on enter only, so a test can show that one failing listener does not keep the rest from
// being told.
struct Thrower : Component, ITriggerListener {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
    void OnTriggerExit(Collider&) override {}
};

// Counts fixed steps and keeps the last delta it was given, which shows whether listeners get the
// fixed step or the frame's own delta.
struct StepCounter : Component, IFixedStepListener {
    void FixedUpdate(float fixedDeltaTime) override {
        ++steps;
        last = fixedDeltaTime;
    }
    int steps = 0;
    float last = 0;
};

// The physics world is built from the engine and its world, so `engine` has to stay declared
// first: members are constructed in this order and destroyed in reverse.
struct PhysicsWorldTest : ::testing::Test {
    Engine engine;
    PhysicsWorld physics{engine.world(), engine};
    std::vector<std::string> lines;

    // Makes a trigger box without a Rigidbody, so two areas never report each other. `size` is the
    // full edge length: a size of 4 at the origin spans -2 to 2 on each axis.
    Ref<GameObject> Area(const std::string& name, Vector3 position, Vector3 size) {
        auto object = engine.world().CreateGameObject(name);
        object->transform().SetPosition(position);
        auto box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->SetTrigger(true);
        object->AddComponent<Recorder>(lines);
        return object;
    }

    // Makes a sphere of radius 0.25 that is left solid unless the test turns it into a trigger.
    // Without a body it cannot begin a contact with an area, which has none either.
    Ref<GameObject> Walker(const std::string& name, Vector3 position, bool withBody = true) {
        auto object = engine.world().CreateGameObject(name);
        object->transform().SetPosition(position);
        object->AddComponent<SphereCollider>()->radius = 0.25f;
        if (withBody) object->AddComponent<Rigidbody>();
        object->AddComponent<Recorder>(lines);
        return object;
    }

    // Advances by exactly one fixed step, so each call runs one physics step and carries no time
    // over into the next.
    void Frame() { engine.Step(physics.fixedDeltaTime); }
};

TEST(ShapesTest, OverlapOfSpheresAndTurnedBoxes) {
    const OrientedBox unit{
        {0, 0, 0}, {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, {0.5f, 0.5f, 0.5f}};
    // The same box turned 45 degrees about y: its corners reach out to ~0.707 along x.
    const float c = 0.70710678f;
    const OrientedBox turned{
        {0, 0, 0}, {Vector3{c, 0, -c}, Vector3::Up(), Vector3{c, 0, c}}, {0.5f, 0.5f, 0.5f}};
    struct Case {
        const char* what;
        Shape a;
        Shape b;
        bool overlap;
    };
    // Each case sits close to the limit. A sphere at 0.8 with radius 0.25 reaches 0.55, past the
    // face at 0.5, while one at 0.7 reaches 0.45. The corner case is 0.42 from the corner, more
    // than its radius of 0.4, though it overlaps on each axis taken alone. The turned box at 1.15
    // reaches back to about 0.443, so it enters the unit box only because it is turned.
    const std::vector<Case> cases = {
        {"spheres touching", Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}, true},
        {"spheres apart", Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}, false},
        {"sphere off a box face", Sphere{{0.8f, 0, 0}, 0.25f}, unit, false},
        {"sphere on a box face", Sphere{{0.7f, 0, 0}, 0.25f}, unit, true},
        {"sphere off a box corner", Sphere{{0.8f, 0.8f, 0}, 0.4f}, unit, false},
        {"sphere reaching a turned box's corner", Sphere{{0.9f, 0, 0}, 0.25f}, turned, true},
        {"boxes side by side with a gap", unit, OrientedBox{{1.1f, 0, 0}, unit.axes, unit.halfExtents},
         false},
        {"turned box corner into a box", unit, OrientedBox{{1.15f, 0, 0}, turned.axes, turned.halfExtents},
         true},
        {"turned box above a flat box", OrientedBox{{1.0f, 1.0f, 0}, turned.axes, {0.2f, 0.5f, 0.2f}},
         OrientedBox{{0, 0, 0}, unit.axes, {0.5f, 0.2f, 0.5f}}, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Overlap(test.a, test.b), test.overlap) << test.what;
        // The answer must not depend on argument order, which matters most where the two shapes
        // are of different kinds.
        EXPECT_EQ(Overlap(test.b, test.a), test.overlap) << test.what << " (swapped)";
    }
}

TEST(ShapesTest, RaycastDistances) {
    // The box is centred at z = 5 with half extents of 0.5, so its near face is at 4.5; the sphere
    // below has radius 1 and its near side at 4.
    const OrientedBox unit{
        {0, 0, 5}, {Vector3::Right(), Vector3::Up(), Vector3::Forward()}, {0.5f, 0.5f, 0.5f}};
    const Ray forward{{0, 0, 0}, {0, 0, 2}};  // not unit length: distances are still in world units
    // Along a direction of length 2 the face lies at parameter 2.25, so 4.5 is right only if the
    // result is scaled to world units.
    EXPECT_NEAR(Raycast(unit, forward, 100).value(), 4.5f, 1e-5f);
    EXPECT_NEAR(Raycast(Sphere{{0, 0, 5}, 1}, forward, 100).value(), 4.0f, 1e-5f);
    EXPECT_FALSE(Raycast(unit, forward, 4.0f)) << "beyond the maximum distance";
    // A ray that begins inside a shape reports no hit, not a hit at distance zero.
    EXPECT_FALSE(Raycast(unit, Ray{{0, 0, 5}, {0, 0, 1}}, 100)) << "starting inside";
    EXPECT_FALSE(Raycast(Sphere{{0, 0, 5}, 1}, Ray{{0, 0, 0}, {0, 0, -1}}, 100)) << "pointing away";
    // The ray runs at y = 0.6 and the top of the box is at 0.5.
    EXPECT_FALSE(Raycast(unit, Ray{{0, 0.6f, 0}, {0, 0, 1}}, 100)) << "passing above";
}

TEST_F(PhysicsWorldTest, TriggerContactsBeginAndEndAsABodyMovesThroughAnArea) {
    Area("Room", {0, 0, 0}, {4, 4, 4});
    const auto walker = Walker("Client", {-5, 0, 0});
    Frame();
    EXPECT_TRUE(lines.empty());

    walker->transform().SetPosition({-2.1f, 0, 0});  // the sphere's edge is inside the room's wall
    Frame();
    // Both sides hear of the contact, and the room is told first because its collider joined
    // first.
    EXPECT_EQ(lines, (std::vector<std::string>{"Room enter Client", "Client enter Room"}));
    lines.clear();

    walker->transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_TRUE(lines.empty()) << "a contact begins once";

    // The sphere now spans 2.75 to 3.25 along x, clear of the wall at 2.
    walker->transform().SetPosition({3, 0, 0});
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Room exit Client", "Client exit Room"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

// World shapes are kept between steps: each way of moving a shape must still be seen.
TEST_F(PhysicsWorldTest, ContactsFollowEveryWayAShapeMoves) {
    Area("Room", {0, 0, 0}, {4, 4, 4});
    const auto holder = engine.world().CreateGameObject("Holder");
    holder->transform().SetPosition({-10, 0, 0});
    const auto walker = Walker("Client", {-10, 0, 0});
    // Parenting keeps the world position by default, so the walker stays at -10 and its local
    // position becomes zero.
    ASSERT_TRUE(walker->SetParent(holder));
    const auto sphere = walker->GetComponent<SphereCollider>();
    // Each call runs a frame before it looks, so it moves time on as well as asking. The room and
    // the walker are the only colliders, so a count of one means that pair.
    const auto inside = [&] {
        Frame();
        return physics.contactCount() == 1;
    };
    EXPECT_FALSE(inside());

    holder->transform().SetPosition({0, 0, 0});  // a parent moves
    EXPECT_TRUE(inside());
    // The scale shrinks the radius from 0.25 to 0.025. With its centre at -2.5 the sphere ends at
    // -2.475, short of the wall at -2.
    holder->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    walker->transform().SetLocalPosition({-25, 0, 0});  // -2.5 in the world: out by the sphere's scaled edge
    EXPECT_FALSE(inside());
    // With a world radius of 0.6 the sphere reaches from -2.5 to -1.9, just past the wall.
    sphere->radius = 6.0f;  // the collider's own value, 0.6 in the world
    EXPECT_TRUE(inside());
    // The centre is scaled too: -100 becomes -10 in the world, which puts the sphere around -12.5.
    sphere->center = {-100, 0, 0};
    EXPECT_FALSE(inside());
    sphere->center = {};
    EXPECT_TRUE(inside());
    const auto far = engine.world().CreateGameObject("Far");
    far->transform().SetPosition({50, 0, 0});
    // The local -25 now counts from 50 without the 0.1 scale, so the centre lands at 25 and a
    // radius of 6 reaches only down to 19.
    ASSERT_TRUE(walker->SetParent(far, false));  // same local values, another chain
    EXPECT_FALSE(inside());
}

// All the walkers overlap the room and one another, so a silent pair is silent because of its
// kind, not its position. Solid and OtherSolid are 0.1 apart while their radii add up to 0.5.
TEST_F(PhysicsWorldTest, ContactsNeedATriggerAndABody) {
    Area("Room", {0, 0, 0}, {4, 4, 4});
    Walker("NoBody", {0, 0, 0}, false);
    Walker("Solid", {0, 0, 0});
    Walker("OtherSolid", {0, 0.1f, 0});
    Frame();
    // Only the bodies touch the trigger; two solid bodies and a trigger without a body report nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"Room enter Solid", "Solid enter Room",
                                               "Room enter OtherSolid", "OtherSolid enter Room"}));
}

TEST_F(PhysicsWorldTest, DeactivatingOrDisablingEndsContactsAndDestroyingEndsThemSilently) {
    Area("Room", {0, 0, 0}, {4, 4, 4});
    const auto first = Walker("First", {0, 0, 0});
    const auto second = Walker("Second", {1, 0, 0});
    const auto third = Walker("Third", {-1, 0, 0});
    Frame();
    // Drops the enter lines of the first frame so that only endings are compared.
    lines.clear();

    first->SetActive(false);  // its own listener is inactive: only the room hears
    // Only the collider goes; the object and its Recorder stay active, so both sides hear this
    // exit.
    second->GetComponent<SphereCollider>()->SetEnabled(false);
    engine.world().Destroy(*third);
    Frame();  // the destroy lands at the end of this frame
    // Third still exists while the first of these frames steps. The second one steps without it,
    // and no exit line may name it on either side.
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Room exit First", "Room exit Second", "Second exit Room"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

// The world's colliders and listeners are cached between steps; every change of the tree must reach them.
TEST_F(PhysicsWorldTest, CollidersAndListenersFollowTheTreeBetweenSteps) {
    Area("Room", {0, 0, 0}, {4, 4, 4});
    const auto hidden = Walker("Hidden", {0, 0, 0});
    // Switched off before any step has run, so the first frame must not pick it up.
    hidden->SetActive(false);
    Frame();
    EXPECT_TRUE(lines.empty());

    Walker("Late", {0, 0, 0});  // joins after the first step
    hidden->SetActive(true);    // comes back without any component joining
    Frame();
    // Hidden comes before Late because its collider joined earlier, even though it became active
    // after Late was made.
    EXPECT_EQ(lines, (std::vector<std::string>{"Room enter Hidden", "Hidden enter Room", "Room enter Late",
                                               "Late enter Room"}));
    lines.clear();

    const auto parent = engine.world().CreateGameObject("Parent");
    parent->transform().SetPosition({20, 0, 0});
    // Passing false keeps the local position of zero, so the walker lands at x = 20 with its
    // parent.
    hidden->SetParent(parent, false);  // moved away by its new parent
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Room exit Hidden", "Hidden exit Room"}));

    // A listener made during a step is stepped from the next step on.
    struct Spawner : Component, IFixedStepListener {
        void FixedUpdate(float) override {
            // Adds a listener while the listeners are being stepped. The guard keeps it to one:
            // without it the next step would replace `made` with a newer counter, and the count of
            // 1 expected below would never be seen.
            if (!made) made = gameObject()->AddComponent<StepCounter>();
        }
        Ref<StepCounter> made;
    };
    const auto spawner = engine.world().CreateGameObject("Spawner")->AddComponent<Spawner>();
    Frame();
    ASSERT_TRUE(spawner->made);
    EXPECT_EQ(spawner->made->steps, 0);
    Frame();
    EXPECT_EQ(spawner->made->steps, 1);
}

TEST_F(PhysicsWorldTest, AThrowingListenerIsLoggedAndTheOthersAreStillTold) {
    const auto room = Area("Room", {0, 0, 0}, {4, 4, 4});
    // The room now has a Recorder and a thrower. The room's side is told first, so the exception
    // comes up while Client still has to hear about the contact.
    room->AddComponent<Thrower>();
    LogCapture log;
    Walker("Client", {0, 0, 0});
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Room enter Client", "Client enter Room"}));
    // The exception's own text has to reach the log, after a colon.
    EXPECT_TRUE(log.ContainsSubstring(": boom"));
}

// The fixed step is 0.02 and each engine step adds its scaled delta to what was left over. A delta
// of 0.05 gives two steps and leaves 0.01; the next 0.05 makes 0.06, which is three steps with
// nothing left.
TEST_F(PhysicsWorldTest, FixedStepsFollowTheScaledTimeAndCarryTheRest) {
    const auto counter = engine.world().CreateGameObject("Counter")->AddComponent<StepCounter>();
    engine.Step(0.05f);  // 2 steps, 0.01 carried
    EXPECT_EQ(counter->steps, 2);
    engine.Step(0.05f);  // 0.06: 3 steps
    EXPECT_EQ(counter->steps, 5);
    // Listeners get the fixed step, not the frame's delta of 0.05.
    EXPECT_FLOAT_EQ(counter->last, 0.02f);
    engine.Step(0.01f);  // nothing due
    EXPECT_EQ(counter->steps, 5);
    // A third of a second plus 0.01 is about 0.343, which holds 17 steps of 0.02. Without the
    // carried part it would hold 16, and without the cap the count would grow by 500.
    engine.Step(10.0f);  // capped at a third of a second; with the 0.01 carried, 17 steps
    EXPECT_EQ(counter->steps, 22);
    engine.SetTimeScale(0);
    engine.Step(1.0f);
    EXPECT_EQ(counter->steps, 22) << "paused time steps nothing";
}

// A move is only held by the body until a physics step applies it, so code that reads the
// transform straight after MovePosition still sees the old place.
TEST_F(PhysicsWorldTest, KinematicMovesReachTheTransformInTheNextStep) {
    const auto object = engine.world().CreateGameObject("Body");
    const auto body = object->AddComponent<Rigidbody>();
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(object->transform().position(), Vector3{});
    // Steps the physics world directly, so no engine frame can account for the change.
    physics.Step();
    EXPECT_EQ(object->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(PhysicsWorldTest, QueriesFilterByLayerAndTriggers) {
    physics.layers().SetName(8, "Gameplay");
    const int gameplay = physics.layers().NameToLayer("Gameplay");
    ASSERT_EQ(gameplay, 8);
    EXPECT_EQ(physics.layers().NameToLayer("Nope"), -1);

    // The near face of this trigger is at z = 2.5, and the sphere behind it begins at 5.75.
    const auto nearTrigger = Area("NearTrigger", {0, 0, 3}, {1, 1, 1});
    const auto farSolid = Walker("FarSolid", {0, 0, 6});
    farSolid->GetComponent<SphereCollider>()->SetTrigger(false);
    farSolid->SetLayer(gameplay);
    // Nearest of the three: if inactive colliders were not skipped, the ray would stop here at
    // 1.25.
    const auto hidden = Walker("Hidden", {0, 0, 1.5f});
    hidden->SetActive(false);

    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The defaults look at every layer and include triggers, so the nearer trigger wins over the
    // solid sphere.
    const auto anyHit = physics.Raycast(ray);
    ASSERT_TRUE(anyHit);
    EXPECT_EQ(anyHit->collider.Get()->name(), "NearTrigger");
    EXPECT_NEAR(anyHit->distance, 2.5f, 1e-5f);
    EXPECT_EQ(physics.Raycast(ray, 100, LayerMask::Everything(), QueryTriggerInteraction::Ignore)
                  ->collider.Get()
                  ->name(),
              "FarSolid");
    // The mask passes over the trigger because that object was never put on the Gameplay layer.
    const auto onLayer = physics.Raycast(ray, 100, physics.layers().GetMask({"Gameplay"}));
    ASSERT_TRUE(onLayer);
    EXPECT_EQ(onLayer->collider.Get()->name(), "FarSolid");
    EXPECT_NEAR(onLayer->point.z, 5.75f, 1e-5f);

    // The probe covers z from 1 to 3. It meets the trigger at 2.5 and surrounds the hidden walker,
    // but stays short of the solid sphere.
    const auto around = physics.OverlapSphere({0, 0, 2}, 1.0f);
    ASSERT_EQ(around.size(), 1u) << "the inactive object is not found";
    EXPECT_EQ(around[0].Get()->name(), "NearTrigger");
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 2}, 1.0f, LayerMask::Only(gameplay)).empty());
}

// Queries between steps see each collider where it is now, not where the last step left it.
TEST_F(PhysicsWorldTest, QueriesBetweenStepsSeeShapesAsTheyAreNow) {
    const auto walker = Walker("Client", {0, 0, 0});
    Frame();
    // A small probe of radius 0.1 that counts the colliders at one point.
    const auto found = [&](Vector3 at) { return physics.OverlapSphere(at, 0.1f).size(); };
    // Starts five units in front of the point and looks along z, so the ray passes through the
    // point itself.
    const auto hit = [&](Vector3 at) {
        return physics.Raycast(Ray{at + Vector3{0, 0, -5}, {0, 0, 1}}).has_value();
    };
    EXPECT_EQ(found({0, 0, 0}), 1u);
    // No frame runs between this move and the queries, so the answers cannot come from the last
    // step.
    walker->transform().SetPosition({10, 0, 0});
    EXPECT_EQ(found({0, 0, 0}), 0u);
    EXPECT_EQ(found({10, 0, 0}), 1u);
    EXPECT_TRUE(hit({10, 0, 0}));
    // The offset moves the sphere to x = 15 while the object stays at 10.
    walker->GetComponent<SphereCollider>()->center = {5, 0, 0};
    EXPECT_EQ(found({10, 0, 0}), 0u);
    EXPECT_EQ(found({15, 0, 0}), 1u);
    EXPECT_FALSE(hit({10, 0, 0}));
    // A step must not bring back an older shape or change what the query found.
    Frame();
    EXPECT_EQ(found({15, 0, 0}), 1u);
}

// Crowds: people on one layer that ignores itself, areas elsewhere; only heard pairs are tracked.
TEST_F(PhysicsWorldTest, IgnoredLayersAndUnheardPairsMakeNoContacts) {
    constexpr int people = 11;
    physics.IgnoreLayerCollision(people, people);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(people, people));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(0, people));
    // Layers outside the range answer false instead of failing.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(-1, 40)) << "out of range";

    Area("Room", {0, 0, 0}, {4, 4, 4});
    const auto first = Walker("First", {0, 0, 0});
    const auto second = Walker("Second", {0.1f, 0, 0});
    first->SetLayer(people);
    second->SetLayer(people);
    // With a trigger and two bodies only 0.1 apart, this pair would make a contact; the ignored
    // layer alone prevents it.
    second->GetComponent<SphereCollider>()->SetTrigger(true);
    // Two bodies with trigger spheres and no listener at all, away from the others: nobody hears them.
    for (const char* name : {"MuteA", "MuteB"}) {
        auto object = engine.world().CreateGameObject(name);
        object->transform().SetPosition({20, 0, 0});
        object->AddComponent<SphereCollider>()->SetTrigger(true);
        object->AddComponent<Rigidbody>();
    }
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Room enter First", "First enter Room", "Room enter Second",
                                               "Second enter Room"}));
    // Only Room with First and Room with Second are tracked. The two mute objects overlap as well,
    // but nobody listens, so they add nothing to the count.
    EXPECT_EQ(physics.contactCount(), 2u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 0.5f).size(), 3u) << "queries still see every layer";

    lines.clear();
    // Passing false lifts the ignore again. The contacts with the room continue and stay quiet, so
    // only the new pair reports.
    physics.IgnoreLayerCollision(people, people, false);
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"First enter Second", "Second enter First"}));
}

// Pair callbacks follow the order the colliders joined, whatever their positions.
TEST_F(PhysicsWorldTest, PairsReportInJoiningOrderAcrossLayers) {
    // Joins before both areas and sits on another layer, so it must still come first in each pair.
    const auto late = Walker("Walker", {0, 0, 0});
    late->SetLayer(3);
    Area("Room", {0, 0, 0}, {4, 4, 4});
    // Hall spans -3 to 1 along x and so also holds the walker. It overlaps Room too, but neither
    // has a body, so that pair stays silent.
    Area("Hall", {-1, 0, 0}, {4, 4, 4});
    Frame();
    EXPECT_EQ(lines, (std::vector<std::string>{"Walker enter Room", "Room enter Walker", "Walker enter Hall",
                                               "Hall enter Walker"}));
}

}  // namespace
}  // namespace platform::physics
