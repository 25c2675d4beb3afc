/*
 * Drives the selection service through simulated taps and long presses on a small scene and checks
 * which reports come out and in which order. A press goes from a world position to a screen point,
 * through the scene driver and the service, and ends as a short string in one shared Reports list
 * that the tests compare whole. SetUp builds the zones and the wall first and initialises the
 * service last, so a test can press at once. The second fixture puts the input lock on top of the
 * same scene, so that one lock is seen acting on both the selection and the input module.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/FilteredInputModule.h"
#include "core/ui/InputConstants.h"
#include "modules/camera/CameraService.h"
#include "modules/camera/CameraTestScene.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "platform/di/DiContainer.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/log/LogCapture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "salon/rules/input/InputActions.h"
#include "salon/rules/input/InputService.h"
#include "salon/rules/select/Secondary/IVeskoSelectServiceEventsListener.h"
#include "salon/rules/select/Secondary/IVeskoSelectSettings.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"
#include "salon/rules/select/VeskoSelectService.h"
#include "salon/rules/wiring/VeskoSelectModuleInstaller.h"

namespace salon::rules {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;
using Names = std::vector<std::string>;

// A null object becomes "none", which lets the tests tell a lift that names a zone from one that
// names nothing.
std::string NameOf(const Ref<GameObject>& object) { return object ? object->name() : std::string("none"); }

// Every report of both listener ports, in order; progress reports are kept apart.
struct Reports : modules::select::Secondary::ISelectServiceEventsListener,
                 Secondary::IVeskoSelectServiceEventsListener {
    void OnSceneObjectSelected(const Ref<GameObject>& object) override {
        events.push_back("tap " + NameOf(object));
    }
    void OnSceneObjectLongTapStart(const Ref<GameObject>& object, Vector2) override {
        events.push_back("start " + NameOf(object));
    }
    void OnSceneObjectLongTapSuccess(const Ref<GameObject>& object) override {
        events.push_back("success " + NameOf(object));
    }
    void OnSceneObjectLongTapLifted(const Ref<GameObject>& object) override {
        events.push_back("lifted " + NameOf(object));
    }
    // The number of progress reports depends on how many steps a wait takes, so mixing them into
    // events would rule out the exact list comparisons.
    void OnSceneLongTapProcess(float process) override { progress.push_back(process); }
    Names events;
    std::vector<float> progress;
};

// Progress runs over the time between the two values: 1.3 - 0.3 = 1.0 second. A press held 0.5 s
// after its start therefore stays below 1, and one held 1.5 s passes it.
struct Timing : Secondary::IVeskoSelectSettings {
    [[nodiscard]] float LongTapStartTime() const override { return 0.3f; }
    [[nodiscard]] float LongTapTotalTime() const override { return 1.3f; }
};

// The service reads these flags through the port. Tests flip the fields directly, while the input
// actions go through the setters, so both ways end in the same state.
struct Switches : Secondary::IVeskoSelectTutorialHelperService {
    [[nodiscard]] bool IsLongTapLocked() const override { return longTap; }
    [[nodiscard]] bool IsSimpleTapLocked() const override { return simpleTap; }
    void SetLongTapLock(bool value) override { longTap = value; }
    void SetSimpleTapLock(bool value) override { simpleTap = value; }
    bool longTap = false;
    bool simpleTap = false;
};

constexpr int kGameplayLayer = 8;
constexpr int kZoneSelectionLayer = 10;
constexpr Vector3 kReception{0, 0.5f, 0};
constexpr Vector3 kChair{3, 0.5f, 2};
constexpr Vector3 kWall{-3, 0.5f, 2};
constexpr Vector3 kGround{1.5f, 0, -2};

// Members are built in the order they are declared, and physics, cameraService and inputModule all
// use the scene, so it has to stay first.
struct VeskoSelectServiceTest : ::testing::Test {
    modules::camera::test::CameraScene<> scene;
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(scene.engine.world(), scene.engine);
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
    std::shared_ptr<modules::camera::CameraService> cameraService =
        std::make_shared<modules::camera::CameraService>(scene.bounds,
                                                         Ref<modules::camera::CameraBounds3dZoom>());
    Ref<core::ui::FilteredInputModule> inputModule =
        scene.ui.eventSystem->gameObject()->AddComponent<core::ui::FilteredInputModule>();
    // Declared last so that it is destroyed first: it was given raw pointers to the gestures and
    // the clock, which belong to the scene's engine.
    std::unique_ptr<VeskoSelectService> service;

    void SetUp() override {
        physics->layers().SetName(kGameplayLayer, "Gameplay");
        physics->layers().SetName(kZoneSelectionLayer, "ZoneSelection");
        // Reception and chair are on the selection layer and the wall is on the gameplay layer.
        // The wall has the same kind of collider, so a tap that ignores it does so because of the
        // layer.
        Box("B_RECEPTION_AREA", kReception, kZoneSelectionLayer);
        Box("B_CHAIR_CUT_1", kChair, kZoneSelectionLayer)
            ->GetComponent<platform::physics::BoxCollider>()
            ->SetTrigger(true);
        Box("Wall", kWall, kGameplayLayer);
        scene.bounds->Initialize();
        // The same Reports object fills both listener ports, so taps and long press reports land
        // in one list and their relative order can be checked.
        service = std::make_unique<VeskoSelectService>(VeskoSelectService::Ports{
            .filteredInput = inputModule,
            .cameraService = cameraService,
            .listener = reports,
            .eventsListener = reports,
            .settings = std::make_shared<Timing>(),
            .tutorialHelperService = switches,
            .physics = physics,
            .gestures = &scene.engine.gestures(),
            .clock = &scene.engine.clock(),
        });
        service->Initialize();
    }
    // Returns the object so that a caller can go on to change its collider, as the chair does to
    // become a trigger.
    Ref<GameObject> Box(const std::string& name, Vector3 position, int layer) {
        auto object = scene.Marker(name, position);
        object->SetLayer(layer);
        object->AddComponent<platform::physics::BoxCollider>();
        return object;
    }
    // Projects through the scene's camera and drops the depth, since input works with two
    // coordinates.
    Vector2 Screen(Vector3 world) const {
        const Vector3 point = scene.ScreenPointOf(world);
        return {point.x, point.y};
    }
    void TapOn(Vector3 world) { scene.driver.Tap(Screen(world)); }
    // Presses and waits until the long press is recognised (LongTapStartTime), then `heldAfterStart` more.
    void LongPress(Vector3 world, float heldAfterStart) {
        scene.driver.Press(Screen(world));
        scene.driver.Wait(0.3f + heldAfterStart);
    }
};

TEST_F(VeskoSelectServiceTest, SimpleTapsSelectOnlyZoneSelectionObjectsThatPassTheFilterAndTheTutorialLock) {
    struct Case {
        const char* filter;
        bool locked;
        Vector3 tapped;
        Names expected;
    };
    // The chair and the reception each appear with and without a filter or lock, so an empty
    // result can be put down to that one condition and not to a missed tap.
    const Case cases[] = {
        {"", false, kReception, {"tap B_RECEPTION_AREA"}},
        {"", false, kChair, {"tap B_CHAIR_CUT_1"}},  // a trigger counts
        {"", false, kWall, {}},                      // the gameplay layer is not tested
        {"", false, kGround, {}},
        {"B_RECEPTION_AREA", false, kChair, {}},
        {"B_RECEPTION_AREA", false, kReception, {"tap B_RECEPTION_AREA"}},
        {"", true, kReception, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + (c.locked ? " locked" : "") + " at " +
                     std::to_string(c.tapped.x));
        // Both the filter and the lock flag are set again for every case, so nothing carries over
        // from the case before. An empty filter in the table stands for no lock.
        if (*c.filter)
            service->Lock(c.filter);
        else
            service->Unlock();
        switches->simpleTap = c.locked;
        reports->events.clear();
        TapOn(c.tapped);
        EXPECT_EQ(reports->events, c.expected);
    }
}

TEST_F(VeskoSelectServiceTest, ALongPressReportsItsProgressThenASuccessOnceOrALiftWithTheZone) {
    // Lifted half way: a lift with the zone.
    LongPress(kReception, 0.5f);
    scene.driver.Release();
    EXPECT_EQ(reports->events, (Names{"start B_RECEPTION_AREA", "lifted B_RECEPTION_AREA"}));
    ASSERT_FALSE(reports->progress.empty());
    // Held 0.5 s of the 1.0 s span, so the last value must fall short of 1 and no success may
    // appear in the list.
    EXPECT_LT(reports->progress.back(), 1.0f);

    // Held past one second after the start: one success, and the later lift names no object.
    reports->events.clear();
    // Progress has to be cleared as well as events: the increase checked below would fail where
    // the first press ends and the second begins again from a low value.
    reports->progress.clear();
    LongPress(kReception, 1.5f);
    scene.driver.Release();
    EXPECT_EQ(reports->events, (Names{"start B_RECEPTION_AREA", "success B_RECEPTION_AREA", "lifted none"}));
    ASSERT_FALSE(reports->progress.empty());
    EXPECT_GE(reports->progress.back(), 1.0f);
    EXPECT_LT(reports->progress.back(), 1.05f) << "the success comes at the first report at or after 1";
    // Each report must be larger than the one before, so a repeated value fails too.
    for (std::size_t i = 1; i < reports->progress.size(); ++i)
        EXPECT_GT(reports->progress[i], reports->progress[i - 1]);
}

TEST_F(VeskoSelectServiceTest, PressesOnNothingOnTheInterfaceOrLockedReportNoProgressNorSuccess) {
    // A valid press comes first so that the service has already held a zone. If it kept that zone,
    // a later blocked press would be lifted as "lifted B_RECEPTION_AREA" and the last check would
    // catch it.
    LongPress(kReception, 0.2f);
    scene.driver.Release();
    reports->events.clear();
    reports->progress.clear();

    LongPress(kGround, 1.5f);
    scene.driver.Release();
    const Vector2 chair = Screen(kChair);
    auto canvas = scene.ui.AddCanvas("Canvas");
    // The element is 100 by 100 and starts 50 before the chair's screen point on both axes, so the
    // press lands in its middle.
    scene.ui.AddElement(canvas, "Button", {chair.x - 50, chair.y - 50, 100, 100});
    LongPress(kChair, 1.5f);
    scene.driver.Release();
    // Switched on last, so that the two presses above are stopped by the empty ground and by the
    // interface and not by this lock.
    switches->longTap = true;
    LongPress(kReception, 1.5f);
    scene.driver.Release();

    EXPECT_TRUE(reports->progress.empty());
    // A blocked press may still report its lift, but no start, no success and no object name.
    for (const auto& event : reports->events) EXPECT_EQ(event, "lifted none");
}

TEST_F(VeskoSelectServiceTest,
       ALongPressClearsAnotherLocksClickableObjectAndGivesItBackButKeepsItsOwnFilter) {
    // Without a filter, the clickable object set elsewhere is cleared for the press and comes back.
    inputModule->clickableObject = "DialogBackgroundButton";
    // 0.2 s after the start is long enough for the press to be recognised and too short for a
    // success, so the clickable object is looked at in the middle of the press.
    LongPress(kChair, 0.2f);
    EXPECT_EQ(inputModule->clickableObject, std::optional<std::string>(""));
    scene.driver.Release();
    EXPECT_EQ(inputModule->clickableObject, std::optional<std::string>("DialogBackgroundButton"));
    EXPECT_EQ(reports->events, (Names{"start B_CHAIR_CUT_1", "lifted B_CHAIR_CUT_1"}));

    // Locked to the reception: a press on the chair does nothing and the clickable object stays.
    reports->events.clear();
    service->Lock("B_RECEPTION_AREA");
    LongPress(kChair, 1.5f);
    // The value is now the filter's name and no longer "DialogBackgroundButton". The refused press
    // neither empties it nor replaces it.
    EXPECT_EQ(inputModule->clickableObject, std::optional<std::string>("B_RECEPTION_AREA"));
    scene.driver.Release();
    EXPECT_EQ(reports->events, (Names{"lifted none"}));
    EXPECT_EQ(service->ObjectNameFilter(), "B_RECEPTION_AREA");
}

TEST_F(VeskoSelectServiceTest, AThirdFingerEndsTheLongPressAtOnce) {
    LongPress(kReception, 0.2f);
    // Together with the driver's press these make three touches. There is no Release in this test,
    // so the lift in the list comes from the extra fingers, and the 1.5 s wait shows that no
    // success follows.
    scene.engine.input().BeginTouch(1, {10, 10});
    scene.engine.input().BeginTouch(2, {20, 20});
    scene.driver.Wait(1.5f);
    EXPECT_EQ(reports->events, (Names{"start B_RECEPTION_AREA", "lifted B_RECEPTION_AREA"}));
}

TEST_F(VeskoSelectServiceTest, TheInstallerBuildsTheServiceOverTheBoundPortsAndTheTimingSetsTheLongTapDelay) {
    // The fixture's service reports to the same list, so if it stayed subscribed every tap would
    // be listed twice.
    service->Dispose();
    EXPECT_FALSE(service->IsSubscribedToEvents());
    platform::DiContainer container;
    scene.engine.BindSubsystems(container);
    // Reports implements two ports and is bound once for each. The casts pick the matching base of
    // the one object, so both bindings still write to the same list.
    container.Bind<modules::select::Secondary::ISelectServiceEventsListener>().FromInstance(
        std::static_pointer_cast<modules::select::Secondary::ISelectServiceEventsListener>(reports));
    container.Bind<Secondary::IVeskoSelectServiceEventsListener>().FromInstance(
        std::static_pointer_cast<Secondary::IVeskoSelectServiceEventsListener>(reports));
    container.Bind<Secondary::IVeskoSelectSettings>().FromInstance(
        std::static_pointer_cast<Secondary::IVeskoSelectSettings>(std::make_shared<Timing>()));
    container.Bind<modules::camera::Primary::ICameraService>().FromInstance(
        std::static_pointer_cast<modules::camera::Primary::ICameraService>(cameraService));
    container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
    VeskoSelectModuleInstaller installer;
    container.Install(installer);
    container.Finalize();
    const auto bound = container.Resolve<modules::select::Primary::ISelectService>();
    ASSERT_TRUE(bound);
    // Starts from a wrong delay to show that Initialize overwrites it. With 5 s left in place, the
    // press below, 0.3 + 1.5 = 1.8 s long, would never count as a long press.
    scene.engine.gestures().longTapTime = 5;
    bound->Initialize();
    EXPECT_FLOAT_EQ(scene.engine.gestures().longTapTime, 0.3f);
    TapOn(kChair);
    LongPress(kReception, 1.5f);
    scene.driver.Release();
    EXPECT_EQ(reports->events, (Names{"tap B_CHAIR_CUT_1", "start B_RECEPTION_AREA",
                                      "success B_RECEPTION_AREA", "lifted none"}));
}

// The input lock acts through the selection and the input module: its tests share this scene.
struct InputLockTest : VeskoSelectServiceTest {
    void SetUp() override {
        VeskoSelectServiceTest::SetUp();
        // The fixture owns the selection; the lock only refers to it.
        input = std::make_shared<InputService>(
            inputModule, std::shared_ptr<modules::select::Primary::ISelectService>(std::shared_ptr<void>(),
                                                                                   service.get()));
        container.Bind<IInputService>().FromInstance(std::static_pointer_cast<IInputService>(input));
        container.Bind<Secondary::IVeskoSelectTutorialHelperService>().FromInstance(
            std::static_pointer_cast<Secondary::IVeskoSelectTutorialHelperService>(switches));
    }
    // Taps both zones and answers what was selected.
    Names TapBoth() {
        // Cleared first, so the answer holds the result of these two taps and nothing from earlier
        // steps.
        reports->events.clear();
        TapOn(kReception);
        TapOn(kChair);
        return reports->events;
    }
    // Asks the input module directly instead of pressing the button. The last argument is there to
    // complete the call and its value is not looked at.
    [[nodiscard]] bool ButtonTakesPresses() const {
        bool main = false;
        return inputModule->IsClickable(button, true, false, main);
    }
    template <class TAction>
    std::shared_ptr<TAction> Enter(const std::function<void(TAction&)>& set = {}) {
        // Parameters are set before Inject and OnEnter, as the action reads them on entering.
        // Without a setter the function is empty, tests false and leaves the parameters at their
        // defaults. The action must be finished as soon as OnEnter returns.
        auto action = std::make_shared<TAction>();
        if (set) set(*action);
        action->Inject(container);
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
        return action;
    }

    platform::LogCapture log;
    std::shared_ptr<InputService> input;
    platform::DiContainer container;
    Ref<GameObject> button = scene.Marker("PlayButton", {0, 0, 0});
};

TEST_F(InputLockTest, EachLockReplacesTheLastAndOneUnlockFreesEverything) {
    input->LockInput("B_RECEPTION_AREA");
    input->LockInput("B_CHAIR_CUT_1");
    EXPECT_TRUE(log.Contains("#Input# Input locked to B_CHAIR_CUT_1 and select to Invalid"));
    EXPECT_EQ(inputModule->clickableObject, std::optional<std::string>("B_CHAIR_CUT_1"));
    EXPECT_EQ(service->ObjectNameFilter(), "B_CHAIR_CUT_1");
    EXPECT_EQ(TapBoth(), Names{"tap B_CHAIR_CUT_1"});
    EXPECT_FALSE(ButtonTakesPresses());

    // These three are filled by hand so that the unlock has something to clear; left empty, the
    // checks below would pass without proving it.
    inputModule->clickableWithoutCallbackObjects = {"PlayButton"};
    inputModule->onTouchHandled = [] {};
    inputModule->onTouchUnhandled = [] {};
    input->UnlockInput();
    EXPECT_TRUE(log.Contains("#Input# Input unlocked and select unfiltered."));
    EXPECT_EQ(inputModule->clickableObject, std::nullopt);
    EXPECT_TRUE(inputModule->clickableWithoutCallbackObjects.empty());
    EXPECT_FALSE(inputModule->onTouchHandled);
    EXPECT_FALSE(inputModule->onTouchUnhandled);
    EXPECT_EQ(service->ObjectNameFilter(), "");
    EXPECT_EQ(TapBoth(), (Names{"tap B_RECEPTION_AREA", "tap B_CHAIR_CUT_1"}));
    EXPECT_TRUE(ButtonTakesPresses());
}

TEST_F(InputLockTest, ANameNoObjectCarriesBlocksEveryPressAndTapUntilUnlocked) {
    Enter<LockInput>();
    EXPECT_EQ(inputModule->clickableObject,
              std::optional<std::string>(core::ui::InputConstants::LOCK_ALL_FILTER));
    // The second round follows a wait of one second and repeats the same checks, so a lock that
    // wore off or was used up by the first presses would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(TapBoth(), Names{});
        EXPECT_FALSE(ButtonTakesPresses());
        LongPress(kReception, 1.5f);
        scene.driver.Release();
        // TapBoth emptied the list at the start of the round and added nothing, so this entry
        // comes from the long press alone.
        EXPECT_EQ(reports->events, Names{"lifted none"}) << "a long press neither starts nor succeeds";
        scene.driver.Wait(1);  // no time-out frees it
    }
    Enter<UnlockInput>();
    EXPECT_EQ(TapBoth(), (Names{"tap B_RECEPTION_AREA", "tap B_CHAIR_CUT_1"}));
    EXPECT_TRUE(ButtonTakesPresses());
}

TEST_F(InputLockTest, LockingToAnElementSetsBothTapLocksAndUnlockingReleasesThem) {
    Enter<LockInputToElement>([](LockInputToElement& a) {
        a.ElementName.BindConstant("B_RECEPTION_AREA");
        a.blockLongTap.BindConstant(true);
        a.blockSimpleTap.BindConstant(true);
    });
    EXPECT_TRUE(switches->longTap);
    EXPECT_TRUE(switches->simpleTap);
    EXPECT_EQ(service->ObjectNameFilter(), "B_RECEPTION_AREA");
    EXPECT_EQ(TapBoth(), Names{}) << "simple taps are locked too";

    // Leaves blockSimpleTap unset. The flag from the first lock goes back to false, so a new lock
    // writes both flags instead of adding to the old ones, and the tap on the reception gets
    // through again.
    Enter<LockInputToElement>([](LockInputToElement& a) {
        a.ElementName.BindConstant("B_RECEPTION_AREA");
        a.blockLongTap.BindConstant(true);
    });
    EXPECT_FALSE(switches->simpleTap);
    EXPECT_EQ(TapBoth(), Names{"tap B_RECEPTION_AREA"});

    Enter<UnlockInput>();
    EXPECT_FALSE(switches->longTap);
    EXPECT_FALSE(switches->simpleTap);
    EXPECT_EQ(inputModule->clickableObject, std::nullopt);
}

TEST_F(InputLockTest, TheActionsLogAndFinishWithoutAnInputService) {
    // Enter injects the fixture's container, so the action is run by hand here with one that has
    // no bindings. It must still finish, or whatever waits for it would hang.
    platform::DiContainer empty;
    LockInput action;
    action.Inject(empty);
    action.OnEnter();
    EXPECT_TRUE(action.IsFinished());
    EXPECT_TRUE(log.ContainsSubstring("has no input service to act on"));
    EXPECT_EQ(inputModule->clickableObject, std::nullopt);
}

}  // namespace
}  // namespace salon::rules
