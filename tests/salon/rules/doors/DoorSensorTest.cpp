/*
 * Checks when a door opens and closes as people enter and leave its area. The fixture joins an
 * engine, a physics world and a door, and the tests move people in single physics steps or call
 * the sensor directly. The sensor keeps a list of activators; the door is open while the list has
 * entries and closes once a refresh finds it empty. Some calls change the list without refreshing,
 * so list and animation are checked separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "salon/rules/doors/DoorSensor.h"

namespace salon::rules {
namespace {

struct DoorSensorTest : ::testing::Test {
    platform::Engine engine;
    // Built from the engine and its world, so the engine has to be declared before it.
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine);
    platform::DiContainer container;
    platform::Ref<platform::GameObject> door = engine.world().CreateGameObject("Door");
    platform::Ref<platform::animation::Animator> animator;
    platform::Ref<DoorSensor> sensor;

    DoorSensorTest() {
        container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        const auto box = door->AddComponent<platform::physics::BoxCollider>();
        // The area lies around the door at the origin: people at x = 0 or 0.5 are inside it, those
        // at -5 or 5 well outside.
        box->size = {2, 2, 2};
        animator = door->AddComponent<platform::animation::Animator>();
        // These names are what State() returns and the tests compare with.
        animator->states = {{"open", 0.5f}, {"close", 0.5f}};
        door->AddComponent<DoorView>()->RefreshComponents();
        sensor = door->AddComponent<DoorSensor>();
        // The sensor is told its area and gets its injected physics world before Initialize runs.
        sensor->OnColliderChange(*box);
        container.Inject(sensor.Get());
        sensor->Initialize();
    }

    platform::Ref<DoorActivator> Person(const std::string& name, bool canActivateDoors) {
        const auto person = engine.world().CreateGameObject(name);
        // Starts outside the area, so a person counts only after being moved in.
        person->transform().SetPosition({-5, 0, 0});
        person->AddComponent<platform::physics::Rigidbody>();
        person->AddComponent<platform::physics::SphereCollider>()->radius = 0.3f;
        const auto activator = person->AddComponent<DoorActivator>();
        activator->canActivateDoors = canActivateDoors;
        return activator;
    }

    void MoveTo(const platform::Ref<DoorActivator>& person, platform::Vector3 position) {
        person->gameObject()->transform().SetPosition(position);
        // Setting the position alone reports nothing; one fixed step lets physics notice the entry
        // or exit. The person jumps, so places in between are not visited.
        engine.Step(physics->fixedDeltaTime);
    }

    std::string State() const { return animator->CurrentState(); }
};

TEST_F(DoorSensorTest, TheDoorStaysOpenUntilTheLastActivatorHasLeft) {
    EXPECT_EQ(State(), "close");
    const auto first = Person("First", true);
    const auto second = Person("Second", true);
    MoveTo(first, {0, 0, 0});
    EXPECT_EQ(State(), "open");
    MoveTo(second, {0.5f, 0, 0});
    MoveTo(first, {-5, 0, 0});
    // The first has left but the second still holds the door open.
    EXPECT_EQ(State(), "open");
    EXPECT_EQ(sensor->Activators().size(), 1u);
    MoveTo(second, {5, 0, 0});
    EXPECT_EQ(State(), "close");
    EXPECT_TRUE(sensor->Activators().empty());
}

// The ability is checked at the moment of entry and exit. An exit made without it is ignored, so
// the entry stays listed until it is removed by hand.
TEST_F(DoorSensorTest, OnlyAbleActivatorsCountAndOneThatLosesTheAbilityInsideStaysUntilRemoved) {
    const auto visitor = Person("Visitor", false);
    MoveTo(visitor, {0, 0, 0});
    EXPECT_EQ(State(), "close");
    MoveTo(visitor, {5, 0, 0});

    const auto client = Person("Client", true);
    MoveTo(client, {0, 0, 0});
    client->canActivateDoors = false;
    MoveTo(client, {5, 0, 0});
    EXPECT_EQ(State(), "open") << "its exit no longer counts";
    sensor->RemoveActivator(client);
    EXPECT_EQ(sensor->Activators().size(), 0u);
    EXPECT_EQ(State(), "open") << "removal does not refresh";
    // The list is already empty, but the animation follows only at this refresh.
    sensor->Refresh();
    EXPECT_EQ(State(), "close");
}

TEST_F(DoorSensorTest, ForcedOverlapAndCharacterCallsListEachActivatorOnce) {
    const auto client = Person("Client", true);
    client->gameObject()->transform().SetPosition({0.5f, 0, 0});  // placed without a physics step
    // Finds the person without a physics step. The enter call that follows must not add a second
    // entry, or the single exit below would leave the door open.
    sensor->ForceOverlap();
    sensor->OnCharacterEnter(client);
    EXPECT_EQ(sensor->Activators().size(), 1u);
    EXPECT_EQ(State(), "open");
    sensor->OnCharacterExit(client);
    EXPECT_EQ(State(), "close");

    sensor->OnCharacterEnter(client);
    // Empties the list and leaves the animation where it was.
    sensor->Dispose();
    EXPECT_TRUE(sensor->Activators().empty());
    EXPECT_EQ(State(), "open") << "disposing does not refresh";
}

TEST_F(DoorSensorTest, ASensorWithoutViewTakesItsOwnObjectsBoxAndDoor) {
    const auto other = engine.world().CreateGameObject("Other");
    const auto box = other->AddComponent<platform::physics::BoxCollider>();
    const auto view = other->AddComponent<DoorView>();
    const auto otherSensor = other->AddComponent<DoorSensor>();
    // This sensor was given neither collider nor view, so Initialize has to find both on its own
    // object.
    otherSensor->Initialize();
    EXPECT_EQ(otherSensor->view, view);
    EXPECT_EQ(otherSensor->areaCollider, box);
}

}  // namespace
}  // namespace salon::rules
