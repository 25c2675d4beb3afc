/*
 * Checks the hand that points at canvas elements and the marker that stands over world objects,
 * first through the plain placement function and then through state machines that drive the
 * pointer services. PointersRig wires the scene, the action library and the container once, and
 * its Run turns one action's JSON into a live machine. Frames then advances the engine and those
 * machines together, so a test starts an action, lets time pass and reads the machine's state and
 * the pointer's position or scale. Time moves only through Frames, which makes the checks on
 * delays repeatable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/fsm/Fsm.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "platform/animation/Animator.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/wiring/FsmComponents.h"
#include "salon/game/tutorials/pointers/PointerActions.h"
#include "salon/game/tutorials/pointers/PointerServices.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"

namespace {

using namespace salon::game::tutorials;
using platform::Vector2;
using platform::Vector3;
using Json = nlohmann::ordered_json;

TEST(ScreenPointerTest, TheIconSitsHalfAnIconTowardsTheCentreAndPointsBackAtTheTarget) {
    struct Case {
        Vector2 target;
        Vector2 position;
        float angle;
    };
    const Vector2 icon{100, 60};
    // The icon moves half its size towards the centre on each axis: the target (200, 100) less
    // (50, 30) gives (150, 70). The sign of each coordinate picks the direction and the angle, so
    // (0, 100) counts as left and upper, giving x 0 + 50, y 100 - 30 and the angle -45.
    const std::vector<Case> cases = {
        {{200, 100}, {150, 70}, -135},  // upper right: to its lower left
        {{-200, 100}, {-150, 70}, -45},
        {{200, -100}, {150, -70}, 135},
        {{-200, -100}, {-150, -70}, 45},
        // The centre lines count as the left and the lower half.
        {{0, 0}, {50, 30}, 45},
        {{0, 100}, {50, 70}, -45},
        {{200, 0}, {150, 30}, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        const auto placement = ScreenPointer::PlaceAround(c.target, icon);
        EXPECT_FLOAT_EQ(placement.position.x, c.position.x);
        EXPECT_FLOAT_EQ(placement.position.y, c.position.y);
        EXPECT_FLOAT_EQ(placement.angle, c.angle);
    }
}

// A root canvas holding a button and the hand, a world marker, both services and machines that run one
// pointer action.
struct PointersRig {
    // Declared first, so it is destroyed last, after the references, services and container below.
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::DiContainer container;
    platform::Ref<ScreenPointer> screen;
    platform::Ref<WorldPointer> world;
    platform::Ref<platform::GameObject> marker;
    std::shared_ptr<ScreenPointerService> screenService;
    std::shared_ptr<WorldPointerService> worldService;
    // Each machine started by Run stays here and keeps being ticked by Frames, so an earlier
    // action can still be alive while a later one runs.
    std::vector<platform::Ref<core::fsm::Fsm>> fsms;

    PointersRig() {
        // The component types and the actions are registered before anything is built; the JSON
        // that Run reads names its action by the types registered here.
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        pointers::RegisterPointerActions(machines->Actions());

        auto canvas = engine.world().CreateGameObject("Canvas");
        canvas->AddComponent<platform::ui::RectTransform>();
        canvas->AddComponent<platform::ui::Canvas>();
        Button("ButtonA", canvas, {200, 100});
        Button("ButtonB", canvas, {-300, -200});
        auto hand = engine.world().CreateGameObject("Hand", canvas);
        hand->AddComponent<platform::ui::RectTransform>();
        auto icon =
            engine.world().CreateGameObject("Icon", hand)->AddComponent<platform::ui::RectTransform>();
        // Half of this size, (50, 30), is the distance between the hand and its target in the
        // position checks.
        icon->sizeDelta = {100, 60};
        screen = hand->AddComponent<ScreenPointer>();
        screen->pointer_ = hand->AddComponent<platform::animation::Animator>();
        screen->iconRect_ = icon;

        auto pointer = engine.world().CreateGameObject("WorldPointer");
        marker = engine.world().CreateGameObject("Marker", pointer);
        // A scale other than one shows whether hiding brings back the remembered scale or merely
        // resets it to one.
        marker->transform().SetLocalScale({2, 2, 2});
        world = pointer->AddComponent<WorldPointer>();
        world->animator_ = pointer->AddComponent<platform::animation::Animator>();
        world->pointer_ = marker;

        screenService = std::make_shared<ScreenPointerService>(screen);
        worldService = std::make_shared<WorldPointerService>(world);
        // Both services are bound under their interfaces, and Run injects from this container, so
        // the actions and the tests work on the same service objects.
        container.Bind<IScreenPointerService>().FromInstance(
            std::shared_ptr<IScreenPointerService>(screenService));
        container.Bind<IWorldPointerService>().FromInstance(
            std::shared_ptr<IWorldPointerService>(worldService));
    }

    // A 40 x 40 button whose lower-left corner is at `at` from the canvas centre.
    void Button(const std::string& name, const platform::Ref<platform::GameObject>& canvas, Vector2 at) {
        auto rect =
            engine.world().CreateGameObject(name, canvas)->AddComponent<platform::ui::RectTransform>();
        // With the pivot in the lower-left corner, the anchored position is that corner and not
        // the centre. ButtonA at (200, 100) with a size of 40 therefore has its centre at (220,
        // 120), which is where the hand must aim.
        rect->pivot = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = {40, 40};
    }

    // Builds a machine whose state Act holds the given action and moves to Finished on the
    // FINISHED event. A test can thus tell from the state name whether the action is done. The
    // action text is spliced into the JSON as it is, so it must be one valid JSON object.
    platform::Ref<platform::fsm::MachineComponent> Run(const std::string& action) {
        const auto definition = machines->Read(Json::parse(R"({
            "variables": [{"name": "Element", "type": "gameObject"}],
            "states": [{"name": "Act", "actions": [)" + action +
                                                           R"(], "transitions": {"FINISHED": "Finished"}},
                       {"name": "Finished"}]})"),
                                               "Pointer");
        auto object = engine.world().CreateGameObject("Tutorial");
        auto machine = object->AddComponent<platform::fsm::MachineComponent>(machines, definition);
        auto fsm = object->AddComponent<core::fsm::Fsm>();
        // The order matters: services are injected before the machine is initialized, and Element
        // is set before Enable, so an action that reads the variable on entry finds the marker
        // there.
        container.Inject(platform::Ref<platform::Component>(fsm));
        fsm->Initialize();
        fsm->SetSceneObject("Element", marker);
        fsm->Enable();
        // A tick of zero seconds lets the machine act without moving time, so tests can check the
        // outcome as soon as Run returns.
        fsm->Tick(0.0f);
        fsms.push_back(fsm);
        return machine;
    }
    // Gives an empty string when the component has no machine, so a comparison with a state name
    // fails instead of crashing the test.
    static std::string StateOf(const platform::Ref<platform::fsm::MachineComponent>& machine) {
        return machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string();
    }
    Vector2 HandAt() const {
        return screen->gameObject()->GetComponent<platform::ui::RectTransform>()->anchoredPosition;
    }
    void Frames(float seconds) {
        // The machines step by hand, as the tutorial views' do not.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
            engine.Step(0.05f);
            for (const auto& fsm : fsms)
                if (auto* live = fsm.Get()) live->Tick(0.05f);
        }
    }
};

TEST(ScreenPointerTest, TheHandPointsAtAButtonsCentreAndMovesToAnotherAfterHidingHalfASecond) {
    PointersRig rig;
    EXPECT_FALSE(rig.screen->gameObject()->activeSelf());
    rig.Run(R"({"type": "ShowScreenPointerOverElement", "params": {"ElementName": "ButtonA"}})");
    EXPECT_TRUE(rig.screen->gameObject()->activeSelf());
    EXPECT_TRUE(rig.screen->IsVisible());
    // The button's centre is (220, 120): the hand half an icon to its lower left.
    EXPECT_FLOAT_EQ(rig.HandAt().x, 170);
    EXPECT_FLOAT_EQ(rig.HandAt().y, 90);

    rig.Run(
        R"({"type": "ShowScreenPointerOverElement", "params": {"ElementName": "ButtonB", "Offset": [10, 0]}})");
    // The second show first hides the hand where it stands. After 0.1 seconds it is invisible but
    // still at ButtonA's x of 170; by 0.7 seconds in total it has moved and is shown again.
    rig.Frames(0.1f);
    EXPECT_FALSE(rig.screen->IsVisible());
    EXPECT_FLOAT_EQ(rig.HandAt().x, 170);
    rig.Frames(0.6f);
    EXPECT_TRUE(rig.screen->IsVisible());
    // (-280, -180) plus the offset, in the lower left quarter: the hand to its upper right.
    EXPECT_FLOAT_EQ(rig.HandAt().x, -220);
    EXPECT_FLOAT_EQ(rig.HandAt().y, -150);

    rig.Run(R"({"type": "HideScreenPointer"})");
    // Hiding is not immediate: the object is still active right after the action and is switched
    // off in the frames that follow.
    EXPECT_TRUE(rig.screen->gameObject()->activeSelf());
    rig.Frames(0.1f);
    EXPECT_FALSE(rig.screen->gameObject()->activeSelf());
    EXPECT_FALSE(rig.screen->IsVisible());
}

TEST(ScreenPointerTest, AnElementNameThatMatchesNoObjectIsLoggedAndTheActionFinishes) {
    PointersRig rig;
    // Capturing starts after the rig is built, so the check concerns messages logged from the run
    // onwards.
    platform::LogCapture log;
    const auto machine =
        rig.Run(R"({"type": "ShowScreenPointerOverElement", "params": {"ElementName": "Nowhere"}})");
    EXPECT_EQ(PointersRig::StateOf(machine), "Finished");
    EXPECT_TRUE(log.Contains("Unable to find object with name Nowhere"));
    EXPECT_FALSE(rig.screen->IsVisible());
}

TEST(WorldPointerTest, TheMarkerShowsScaledOverTheElementFinishingAfterASecondAndHidesBackToItsSize) {
    PointersRig rig;
    // The expected place of the pointer object is this position plus the offset: (3, 0, 1) + (0,
    // 2, 0) = (3, 2, 1).
    rig.marker->transform().SetPosition({3, 0, 1});
    const auto machine = rig.Run(R"({"type": "ShowWorldPointerOverElement",
                                     "params": {"SceneElement": {"var": "Element"}, "Offset": [0, 2, 0]}})");
    EXPECT_EQ(PointersRig::StateOf(machine), "Act");
    rig.Frames(0.5f);
    EXPECT_EQ(PointersRig::StateOf(machine), "Act");
    EXPECT_TRUE(rig.world->animator_->GetBool("IsVisible"));
    EXPECT_EQ(rig.world->gameObject()->transform().position(), (Vector3{3, 2, 1}));
    // The checks fall at 0.5 and 1.1 seconds, on either side of the one second the action takes,
    // so neither depends on the exact frame in which it ends.
    rig.Frames(0.6f);
    EXPECT_EQ(PointersRig::StateOf(machine), "Finished");

    const auto hide = rig.Run(R"({"type": "HideWorldPointer"})");
    rig.Frames(0.5f);
    EXPECT_EQ(PointersRig::StateOf(hide), "Act");
    EXPECT_FALSE(rig.world->animator_->GetBool("IsVisible"));
    EXPECT_EQ(rig.marker->transform().localScale(), (Vector3{2, 2, 2}));
    rig.Frames(0.6f);
    EXPECT_EQ(PointersRig::StateOf(hide), "Finished");
    EXPECT_FALSE(rig.world->gameObject()->activeSelf());
}

TEST(WorldPointerTest, TwoShowsWithoutAHideMultiplyTheScaleTwice) {
    PointersRig rig;
    // The third argument multiplies the marker's current scale: 2 becomes 4 here, and the second
    // show takes 4 to 8. That show remembers 4, which is why the hide returns to 4 and not to the
    // 2 the rig began with.
    rig.worldService->ShowWorldPointer({}, {}, 2);
    rig.Frames(1.1f);
    EXPECT_EQ(rig.marker->transform().localScale(), (Vector3{4, 4, 4}));
    rig.worldService->ShowWorldPointer({}, {}, 2);
    rig.Frames(1.1f);
    EXPECT_EQ(rig.marker->transform().localScale(), (Vector3{8, 8, 8}));
    rig.worldService->HideWorldPointer({});
    rig.Frames(1.1f);
    // Only the scale the later show remembered comes back.
    EXPECT_EQ(rig.marker->transform().localScale(), (Vector3{4, 4, 4}));
}

}  // namespace
