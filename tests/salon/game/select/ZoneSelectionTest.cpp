// Pressing on a zone of the booted salon reaches the salon's select service through the world camera and
// the zone-selection layer, headless from the returning player's save.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Application.h"
#include "core/ui/UISystem.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZoneView.h"
#include "modules/zones/ZoneController.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/city/SalonLayers.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/select/SelectServiceEventsListener.h"
#include "salon/game/select/SelectView.h"
#include "salon/rules/input/IInputService.h"
#include "salon/rules/select/Secondary/ISelectView.h"
#include "salon/rules/select/Secondary/IVeskoSelectSettings.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"
#include "salon/rules/select/VeskoSelectService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/ui/framework/IUpgradesMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"

namespace salon::game::select {
namespace {

using core::app::Application;
// Game time moves by this fixed step, so the durations in these tests are counted in frames and do
// not depend on how fast the machine runs.
constexpr float kDelta = 1.0f / 60.0f;

using gametest::GameContainer;

// Runs whole frames until the summed steps reach the given seconds. Float rounding in the sum can
// add a frame, so a test should keep some distance from the limit it checks: 1.9 s or 2.2 s around
// a limit of 2 s, not 2 s itself.
void Frames(Application& application, float seconds) {
    for (float t = 0; t < seconds; t += kDelta) application.Frame(kDelta);
}

struct ZoneSelectionTest : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can count
        // on a booted game.
        ASSERT_TRUE(rig.started);
        // Has to come before Boot, so that the game finds the save in its data folder when it
        // starts.
        ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
        Frames(application, 1);  // the camera settles on the city's zoom point
        container = GameContainer(application);
    }

    // Where the zone's selection box (a child named after the zone) is on the screen, through the world
    // camera as it is now.
    platform::Vector2 ScreenPositionOfSelection(const std::string& zoneId) const {
        // Each step gives null when the one before it did, and dynamic_cast passes a null pointer
        // through, so a break anywhere in the chain ends in the one check below.
        const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
        const auto zone = zones ? zones->Find(zoneId) : nullptr;
        const auto* view = zone ? dynamic_cast<platform::Component*>(zone->liveBaseView()) : nullptr;
        const auto box = view ? view->gameObject()->FindChild(zoneId) : nullptr;
        const auto cameraService = container->TryResolve<modules::camera::Primary::ICameraService>();
        const auto camera = cameraService ? cameraService->Camera().Get() : nullptr;
        if (!box || !camera) {
            // The function returns a value, so a fatal assertion cannot be used here. The failure
            // is recorded and the caller goes on with a default position.
            ADD_FAILURE() << "no selection box or no camera for " << zoneId;
            return {};
        }
        // A box on another layer is reported here, where the cause is plain, and not later as a
        // press that selects nothing.
        EXPECT_EQ(box->layer(), city::SalonLayers::ZoneSelection);
        const auto screen = camera->WorldToScreenPoint(box->transform().position());
        // Depth is dropped, as touches are two-dimensional. The point holds for the camera's
        // present place and must be asked for again once the camera has moved.
        return {screen.x, screen.y};
    }

    // Declared before the rig and the application, so it is there while they are built and
    // outlives them both.
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    // Built from the rig's options and connection, so the rig must stay declared above it.
    Application application{rig.options, rig.connection.Registration()};
    std::shared_ptr<platform::DiContainer> container;
};

TEST_F(ZoneSelectionTest, TheGameSceneBindsTheSalonsSelectionOverTheCameraAndANamedPhysicsWorld) {
    ASSERT_NE(container, nullptr);
    // Asks for the interface and checks the concrete type, so a binding to some other select
    // service fails here.
    EXPECT_NE(std::dynamic_pointer_cast<rules::VeskoSelectService>(
                  container->TryResolve<modules::select::Primary::ISelectService>()),
              nullptr);
    EXPECT_NE(container->TryResolve<modules::camera::Primary::ICameraService>(), nullptr);
    const auto physics = container->TryResolve<platform::physics::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    // The names the physics world knows and the constants the game code uses must give the same
    // layer numbers; the selection box is checked against the constant.
    EXPECT_EQ(physics->layers().NameToLayer("Gameplay"), city::SalonLayers::Gameplay);
    EXPECT_EQ(physics->layers().NameToLayer("Cutscene"), city::SalonLayers::Cutscene);
    EXPECT_EQ(physics->layers().NameToLayer("ZoneSelection"), city::SalonLayers::ZoneSelection);
}

TEST_F(ZoneSelectionTest, HoldingAZonesSelectionBoxSelectsItFillsTheRingAndLiftingFreesIt) {
    const auto listener = container->TryResolve<SelectServiceEventsListener>();
    ASSERT_NE(listener, nullptr);
    const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
    const auto reception =
        std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find("B_RECEPTION_AREA"));
    ASSERT_NE(reception, nullptr);
    // Checked before the press, so a save in which the reception cannot be selected is not
    // mistaken for a fault of the touch path.
    ASSERT_TRUE(reception->IsSelectable());
    const auto at = ScreenPositionOfSelection("B_RECEPTION_AREA");

    auto& input = application.engine().input();
    input.BeginTouch(0, at);
    Frames(application, 0.5f);  // past the long-tap start of 0.25 s
    EXPECT_EQ(listener->SelectedZone(), reception);
    const auto bound = container->TryResolveRef<rules::Secondary::ISelectView>();
    // The ring's object and its fill image are fields of the concrete view, which the bound
    // interface has to be cast to.
    const auto* view = dynamic_cast<SelectView*>(bound.Get());
    ASSERT_NE(view, nullptr);
    const auto ring = view->container.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    const auto fill = view->fillImage.Get();
    ASSERT_NE(fill, nullptr);
    // Half a second into a hold that takes 2 s in total, the ring has begun to fill but is not
    // full.
    EXPECT_GT(fill->fillAmount, 0.0f);
    EXPECT_LT(fill->fillAmount, 1.0f);

    input.EndTouch(0);
    // The zone is freed and the ring hidden over these frames; the ring shrinks before it is
    // switched off, so a check right after the lift would be too early.
    Frames(application, 0.5f);
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    EXPECT_FALSE(ring->activeSelf()) << "the ring shrinks away";

    // A press on empty sky selects nothing.
    input.BeginTouch(0, {5, 5});
    // Held as long as the reception was, so the null below cannot come from a press too short to
    // count as a long tap.
    Frames(application, 0.5f);
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    input.EndTouch(0);
    Frames(application, 0.1f);
}

// Notes the scene objects a simple tap selected.
struct TapRecorder : modules::select::Secondary::ISelectServiceEventsListener {
    // Only the tap is overridden, so holds leave no trace in this recorder.
    void OnSceneObjectSelected(const platform::Ref<platform::GameObject>& sceneObject) override {
        selected.push_back(sceneObject);
    }
    std::vector<platform::Ref<platform::GameObject>> selected;
};

TEST_F(ZoneSelectionTest, TheMouseClicksHoldsAndDragsOnZonesAsAFingerDoes) {
    // A select service over the scene's own camera, physics and gestures that tells its taps here: the
    // scene's listener turns a tap into a menu that comes with the interface.
    const auto taps = std::make_shared<TapRecorder>();
    rules::VeskoSelectService::Ports ports;
    ports.cameraService = container->TryResolve<modules::camera::Primary::ICameraService>();
    ports.physics = container->TryResolve<platform::physics::PhysicsWorld>();
    // The scene's own select service keeps running on the same gestures, so one click reaches
    // both: the recorder notes it and the scene's listener opens the menu.
    ports.gestures = &application.engine().gestures();
    ports.listener = taps;
    rules::VeskoSelectService tapProbe(std::move(ports));
    tapProbe.Initialize();
    const auto listener = container->TryResolve<SelectServiceEventsListener>();
    ASSERT_NE(listener, nullptr);
    const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
    const auto reception = zones->Find("B_RECEPTION_AREA");
    ASSERT_NE(reception, nullptr);
    const auto at = ScreenPositionOfSelection("B_RECEPTION_AREA");
    auto& input = application.engine().input();
    // Moves the mouse first, so the button goes down at the wanted point, then runs one frame for
    // the press to be taken in.
    const auto press = [&](platform::Vector2 where) {
        input.MoveMouse(where);
        input.PressMouseButton(0);
        application.Frame(kDelta);
    };
    // The 0.3 s after the button goes up lets the ring finish hiding and outlasts the 0.1 s pause
    // between accepted taps.
    const auto release = [&] {
        input.ReleaseMouseButton(0);
        Frames(application, 0.3f);
    };

    press(at);
    release();
    ASSERT_EQ(taps->selected.size(), 1u) << "a click is a tap";
    const auto* tapped = taps->selected.front().Get();
    ASSERT_NE(tapped, nullptr);
    // The tapped object is the selection box; the zone's view, which knows the id, is further up
    // its parents.
    const auto view = tapped->GetComponentInParent<modules::zones::Secondary::IZoneView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Id(), "B_RECEPTION_AREA");
    EXPECT_EQ(listener->SelectedZone(), nullptr) << "a tap does not hold the zone";
    // The tap opened the reception's upgrades menu over the salon; closed, the salon takes presses again.
    const auto ui = container->TryResolveRef<core::ui::UISystem>();
    ASSERT_TRUE(ui);
    ASSERT_FALSE(ui->menusStack().empty()) << "a tap on a built zone opens its upgrades menu";
    ui->HideTopMostMenu();
    // Gives the menu time to leave the stack, since a menu still open would take the presses that
    // follow.
    Frames(application, 0.5f);
    EXPECT_TRUE(ui->menusStack().empty());

    press({5, 5});  // the sky: nothing
    release();
    // The recorder is not cleared between the steps, so a count that stays at 1 means the press on
    // the sky added nothing.
    EXPECT_EQ(taps->selected.size(), 1u);

    // Held, the zone is selected and its ring fills; let go, both go.
    const auto ring =
        dynamic_cast<SelectView*>(container->TryResolveRef<rules::Secondary::ISelectView>().Get());
    ASSERT_NE(ring, nullptr);
    press(at);
    // With the frame already run by press, this passes the long-tap start but stays far from the 2
    // s at which the hold succeeds and the ring would go by itself.
    Frames(application, 0.5f);
    EXPECT_EQ(listener->SelectedZone(), reception);
    EXPECT_TRUE(ring->container.Get()->activeSelf());
    release();
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    EXPECT_FALSE(ring->container.Get()->activeSelf());

    // A drag from the zone pans the view and selects nothing.
    const auto camera = container->TryResolve<modules::camera::Primary::ICameraService>()->Camera().Get();
    // Taken after the menu is closed and just before the drag, so the distance measured below is
    // the drag's own.
    const auto before = camera->transform()->position();
    press(at);
    // Moves in six steps of 40, 240 in all, with a frame after each, so the gestures see a pointer
    // travelling and not one jump.
    for (int step = 1; step <= 6; ++step) {
        input.MoveMouse(at + platform::Vector2{0, 40.0f * static_cast<float>(step)});
        application.Frame(kDelta);
    }
    release();
    // Still the first click alone: the hold and the drag were not taken as taps.
    EXPECT_EQ(taps->selected.size(), 1u);
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    EXPECT_GT(platform::Vector3::Distance(camera->transform()->position(), before), 0.5f);
    // Ends the probe while the engine whose gestures it was given is still alive.
    tapProbe.Dispose();
}

// Notes the zones the upgrades menu was asked to show.
struct UpgradesMenuRequests : ui::framework::IUpgradesMenuController {
    // Keeps the id and not the zone, so the list can be compared with plain strings and needs no
    // zone to stay alive.
    void Show(rules::UpgradeableZoneController& zone) override { shown.push_back(zone.model()->id); }
    std::vector<std::string> shown;
};

// Taps and holds on the first cutting chair, with the upgrades menu's controller standing in for the screen.
struct ChairSelectionTest : ZoneSelectionTest {
    static constexpr const char* kChair = "B_CHAIR_CUT_1";
    // The log line of a successful hold on the chair. The log is not cleared within a test, so its
    // count is the number of successes so far.
    static constexpr const char* kHoldLine = "#Select# Zone hold tap: B_CHAIR_CUT_1";

    void SetUp() override {
        ZoneSelectionTest::SetUp();
        // A fatal assertion in the base SetUp returns from that call alone, so the empty container
        // is what stops this one.
        ASSERT_NE(container, nullptr);
        auto* system = container->TryResolveRef<ui::framework::VeskoUISystem>().Get();
        ASSERT_NE(system, nullptr);
        // With this controller a tap is noted and no menu opens over the salon, so taps can follow
        // each other with nothing to close in between.
        system->SetUpgradesMenuController(requests);
        at = ScreenPositionOfSelection(kChair);
        const auto bound = container->TryResolveRef<rules::Secondary::ISelectView>();
        // Kept as a plain pointer to an object of the scene, so it is good only while the
        // application is running.
        ring = dynamic_cast<SelectView*>(bound.Get());
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->container.Get(), nullptr);
    }
    // One frame with the finger down and one after it is up, as both changes within a single frame
    // might not be seen as a tap. Two frames are about 0.03 s, far below the 0.25 s at which a
    // long tap starts.
    void Tap() {
        auto& input = application.engine().input();
        input.BeginTouch(0, at);
        application.Frame(kDelta);
        input.EndTouch(0);
        application.Frame(kDelta);
    }
    // Leaves the finger down, so the caller can look at the ring or run more frames. Lift must
    // follow before the next Tap or Hold, which use the same touch number.
    void Hold(float seconds) {
        application.engine().input().BeginTouch(0, at);
        Frames(application, seconds);
    }
    // The extra 0.3 s lets the ring hide and the pause between taps run out.
    void Lift() {
        application.engine().input().EndTouch(0);
        Frames(application, 0.3f);
    }
    // The furniture-style menu a successful hold opens; closed so later taps reach the salon again.
    [[nodiscard]] bool FurnitureStyleMenuShown() const {
        // A missing UI system or controller counts as a menu that is not shown.
        const auto controller = FurnitureStyleMenu();
        return controller && controller->IsVisible();
    }
    // The menu centred the camera on the chair: the chair is looked for again once the camera has settled.
    void CloseFurnitureStyleMenu() {
        // Closes through the menu's own close handler, the way a player's press on the button
        // does.
        if (const auto controller = FurnitureStyleMenu()) controller->menu->OnCloseButtonClicked();
        Frames(application, 1.0f);
        at = ScreenPositionOfSelection(kChair);
    }
    [[nodiscard]] std::shared_ptr<ui::menus::furniture::FurnitureStyleMenuController> FurnitureStyleMenu()
        const {
        auto* system = container->TryResolveRef<ui::framework::VeskoUISystem>().Get();
        return system ? system->Controller<ui::menus::furniture::FurnitureStyleMenuController>() : nullptr;
    }
    [[nodiscard]] bool RingShown() const { return ring->container.Get()->activeSelf(); }
    [[nodiscard]] float RingFill() const { return ring->fillImage.Get()->fillAmount; }
    template <class T>
    std::shared_ptr<T> Bound() const {
        auto bound = container->TryResolve<T>();
        // Reports a missing binding but does not stop the test; a caller that goes on to use the
        // result asserts it as well.
        EXPECT_NE(bound, nullptr);
        return bound;
    }

    std::shared_ptr<UpgradesMenuRequests> requests = std::make_shared<UpgradesMenuRequests>();
    platform::Vector2 at;
    SelectView* ring = nullptr;
};

TEST_F(ChairSelectionTest, ATapOnTheBuiltChairOpensItsUpgradesMenuOnceForTwoQuickTaps) {
    Tap();
    // From the first release to the second there are three frames: this one and the two of the
    // next Tap. That is 3/60 = 0.05 s, inside the 0.1 s pause, so one request is expected.
    application.Frame(kDelta);
    Tap();  // 0.05 s after the first
    EXPECT_EQ(requests->shown, std::vector<std::string>{kChair});
    Frames(application, 0.2f);
    Tap();
    EXPECT_EQ(requests->shown, (std::vector<std::string>{kChair, kChair})) << "the pause is only 0.1 s";

    // Without a screen the request is logged where the screen would take it.
    container->TryResolveRef<ui::framework::VeskoUISystem>().Get()->SetUpgradesMenuController(nullptr);
    // Waits out the pause again, as otherwise the tap could be refused and the line never logged.
    Frames(application, 0.2f);
    Tap();
    EXPECT_EQ(
        log.Count("#UI# Upgrades menu requested for zone B_CHAIR_CUT_1; no upgrades menu in this build"), 1);
}

TEST_F(ChairSelectionTest, AHoldFillsTheRingAndSucceedsAfterTheTotalTime) {
    const auto settings = Bound<rules::Secondary::IVeskoSelectSettings>();
    ASSERT_NE(settings, nullptr);
    // The durations below are chosen around this value, so a changed setting shows up here first.
    EXPECT_FLOAT_EQ(settings->LongTapTotalTime(), 2.0f);
    // Stops 0.1 s short of the total: the ring is nearly full and nothing has succeeded. The 0.3 s
    // that follow bring the hold to 2.2 s, past the total.
    Hold(1.9f);
    EXPECT_TRUE(RingShown());
    EXPECT_GT(RingFill(), 0.8f);
    EXPECT_LT(RingFill(), 1.0f);
    EXPECT_EQ(log.Count(kHoldLine), 0);
    Frames(application, 0.3f);
    EXPECT_EQ(log.Count(kHoldLine), 1);
    EXPECT_FALSE(RingShown()) << "the ring finishes at the success";
    // The finger stays down after the success, to show that neither holding on nor lifting brings
    // a second one.
    Frames(application, 0.5f);
    Lift();
    EXPECT_EQ(log.Count(kHoldLine), 1) << "one success per press";
    EXPECT_TRUE(requests->shown.empty()) << "a hold is no tap";
}

TEST_F(ChairSelectionTest, LiftingEarlyHidesTheRingAndOpensNothing) {
    Hold(1.0f);
    EXPECT_TRUE(RingShown());
    Lift();
    EXPECT_FALSE(RingShown());
    // Together with the second already held this goes well past 2 s, so a hold that kept counting
    // after the lift would show in the log.
    Frames(application, 2);
    EXPECT_EQ(log.Count(kHoldLine), 0);
    EXPECT_TRUE(requests->shown.empty());
}

TEST_F(ChairSelectionTest, TheTutorialLocksSwitchTapsAndHoldsOffSeparately) {
    const auto locks = Bound<rules::Secondary::IVeskoSelectTutorialHelperService>();
    ASSERT_NE(locks, nullptr);
    locks->SetSimpleTapLock(true);
    Tap();
    EXPECT_TRUE(requests->shown.empty());
    // Long enough to succeed, with only taps locked.
    Hold(2.2f);
    Lift();
    EXPECT_EQ(log.Count(kHoldLine), 1) << "holds still work";
    EXPECT_TRUE(FurnitureStyleMenuShown()) << "a hold opens the chair's furniture styles";
    // The open menu would take the next presses, and it moved the camera, so at has to be found
    // again as well.
    CloseFurnitureStyleMenu();

    locks->SetSimpleTapLock(false);
    locks->SetLongTapLock(true);
    Hold(2.2f);
    EXPECT_FALSE(RingShown());
    Lift();
    // Still the one success from before the lock, so the second hold added none.
    EXPECT_EQ(log.Count(kHoldLine), 1);
    Tap();
    EXPECT_EQ(requests->shown, std::vector<std::string>{kChair});
}

TEST_F(ChairSelectionTest, TheNameFilterAndTheInputLockLetOnlyTheirObjectThrough) {
    const auto select = Bound<modules::select::Primary::ISelectService>();
    ASSERT_NE(select, nullptr);
    // The filter names another zone, so both a tap and a full hold on the chair must be dropped.
    select->Lock("B_RECEPTION_AREA");
    Tap();
    Hold(2.2f);
    Lift();
    EXPECT_TRUE(requests->shown.empty());
    EXPECT_EQ(log.Count(kHoldLine), 0);
    select->Unlock();

    // Locked to a name that no object carries, nothing gets through until the unlock.
    const auto input = Bound<rules::IInputService>();
    ASSERT_NE(input, nullptr);
    input->LockInput("OALVHRL_AWJNLF_354");
    Tap();
    Hold(2.2f);
    Lift();
    // A second of idle frames shows that the lock does not run out by itself; the next Tap is
    // blocked like the first.
    Frames(application, 1);
    Tap();
    EXPECT_TRUE(requests->shown.empty());
    EXPECT_EQ(log.Count(kHoldLine), 0);
    input->UnlockInput();
    // Its release comes two frames, about 0.03 s, after that of the last blocked tap. It still
    // goes through, so a blocked tap does not start the 0.1 s pause.
    Tap();
    EXPECT_EQ(requests->shown, std::vector<std::string>{kChair});

    input->LockInput(kChair);
    // Here the tap before was accepted, so the pause has to pass or the next one would be refused
    // for its timing and not for the lock.
    Frames(application, 0.2f);
    Tap();
    EXPECT_EQ(requests->shown, (std::vector<std::string>{kChair, kChair}));
    input->UnlockInput();
}

}  // namespace
}  // namespace salon::game::select
