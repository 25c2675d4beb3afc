/*
 * Checks a camera service over a bounded camera and its zoom: centring, zooming, locking,
 * following an element, and use through state-machine actions and a dependency container. The
 * fixture ticks one service from a frame hook, and the tests advance frames to let its tweens and
 * easing play. Frames last a sixtieth of a second, so a duration of 0.5 takes thirty of them, and
 * the tests run a few more before they read the end value. Test drags reveal whether panning is
 * hooked at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "modules/camera/CameraActions.h"
#include "modules/camera/CameraService.h"
#include "modules/camera/CameraTestScene.h"
#include "modules/wiring/CameraComponents.h"
#include "modules/wiring/CameraModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/tween/TweenManager.h"

namespace modules::camera::test {
namespace {

constexpr Vector2 kServiceCentre{500, 1000};

// The fields depend on their order: the zoom is added to the scene, and the service takes both.
// The scene's own ticker stays off; the bounded camera is expected to move through the service's
// Tick, which lets the service suspend it while following an element.
struct CameraServiceTest : ::testing::Test {
    CameraScene<> scene;
    Ref<CameraBounds3dZoom> zoom = scene.AddZoom();
    CameraService service{scene.bounds, zoom};
    platform::Subscription ticker;

    void SetUp() override {
        service.Initialize();
        ticker = scene.engine.AddFrameHook(platform::FramePhase::Physics,
                                           [this] { service.Tick(scene.engine.clock().deltaTime()); });
    }
    Vector3 Ground() const { return scene.bounds->GetGroundCenter(); }
    // Drags without lifting until the camera caught up; how far the camera went.
    float DragDistance() {
        const Vector3 start = scene.CameraPosition();
        scene.driver.Press(kServiceCentre);
        scene.driver.MoveTo(kServiceCentre, {500, 1400}, 4);
        scene.driver.Frames(60);
        // Lifting starts inertia, which would carry on into the next measurement. Stopping it at
        // once keeps the returned distance to the drag alone, so two calls can be compared.
        scene.driver.Release();
        scene.bounds->StopInertia();
        return Vector3::Distance(start, scene.CameraPosition());
    }
};

TEST_F(CameraServiceTest, CenterOnCompletesOnceTheCameraIsThere) {
    const auto move = service.CenterOn({3, 0, 5}, 0.5f);
    EXPECT_FALSE(move->isDone());
    scene.driver.Frames(15);
    EXPECT_FALSE(move->isDone());
    // Makes 31 frames in total, one past the thirty that the half second takes.
    scene.driver.Frames(16);
    EXPECT_TRUE(move->isDone());
    EXPECT_FALSE(move->failed());
    ExpectNear(Ground(), {3, 0, 5}, 1e-3f);
    // Duration 0 places the camera at once and is done before any frame.
    const auto jump = service.CenterOn({-1, 0, 2}, 0);
    EXPECT_TRUE(jump->isDone());
    ExpectNear(Ground(), {-1, 0, 2}, 1e-3f);
}

TEST_F(CameraServiceTest, ZoomToClampsAndOvershootsWithOutBack) {
    struct Case {
        float start, request, expected;
    };
    // Requests outside 0 to 1 are clamped: 1.7 ends at 1 and -0.2 at 0. The third case ends in the
    // middle of the range, where there is room to swing past the target.
    for (const Case& c : {Case{0.5f, 1.7f, 1}, Case{0.5f, -0.2f, 0}, Case{0, 0.5f, 0.5f}}) {
        SCOPED_TRACE(c.request);
        service.SetZoomFactor(c.start);
        service.ZoomTo(c.request, 0.5f);
        float furthest = c.start;
        for (int frame = 0; frame < 40; ++frame) {
            scene.driver.Frames();
            const float now = service.ZoomFactor();
            // Keeps the extreme value in the direction of travel, since the overshoot is gone
            // again by the time the tween ends.
            furthest = c.expected > c.start ? std::max(furthest, now) : std::min(furthest, now);
        }
        EXPECT_NEAR(service.ZoomFactor(), c.expected, 1e-4f);
        // For a target of 0.5 the peak has to exceed 0.52; targets at the ends of the range are
        // left out.
        if (c.expected > 0 && c.expected < 1) {
            EXPECT_GT(furthest, c.expected + 0.02f);  // overshoot
        }
    }
    // The last case leaves the factor at 0.5, so the zoom is 0.8 + 0.5 * 0.4 = 1 and the distance
    // is 10 again.
    EXPECT_NEAR(scene.bounds->Distance, 10 * (0.8f + 0.5f * 0.4f), 1e-3f);
}

TEST_F(CameraServiceTest, ZoomToWithoutZoomComponentLogsAndChangesNothing) {
    platform::LogCapture log;
    CameraService bare{scene.bounds, {}};
    bare.ZoomTo(1, 0.2f);
    // Twenty frames outlast the requested 0.2 seconds, so a tween started in spite of the missing
    // zoom would show in the distance.
    scene.driver.Frames(20);
    EXPECT_TRUE(log.Contains("WorldCameraZoom is null."));
    EXPECT_FLOAT_EQ(scene.bounds->Distance, 10);
}

TEST_F(CameraServiceTest, CentringWithZoomReturnsAtOnceAndIsRefusedWhileDisabled) {
    service.Disabled = true;
    service.CenterOn({4, 0, 4}, 1, 0.5f, 0.3f);
    scene.driver.Frames(30);
    ExpectNear(Ground(), {0, 0, 0}, 1e-3f);
    // An untouched zoom of 1 lies halfway between 0.8 and 1.2, hence 0.5: the refused call must
    // change neither place nor zoom.
    EXPECT_NEAR(service.ZoomFactor(), 0.5f, 1e-4f);

    service.CenterOnPoint({4, 0, 4}, 1, 0.3f);  // not refused, and not waited for
    // Read before a frame has passed: the call has returned while the camera is still far from the
    // goal.
    EXPECT_GT(Vector3::Distance(Ground(), {4, 0, 4}), 1);
    scene.driver.Frames(30);
    ExpectNear(Ground(), {4, 0, 4}, 1e-3f);
    EXPECT_NEAR(service.ZoomFactor(), 1, 1e-4f);

    // With an offset the position ends that share of the way from the centre toward the top edge.
    service.Disabled = false;
    service.CenterOn({0, 0, 0}, 0, 0.5f, 0.3f);
    scene.driver.Frames(30);
    const Vector3 top = service.ViewportToWorldPoint({0.5f, 1});
    // An offset of 0.5 puts the requested point midway between the ground centre and the top edge
    // of the view, so their average has to be that point.
    const Vector3 half = (Ground() + top) * 0.5f;
    ExpectNear(half, {0, 0, 0}, 0.05f);
}

TEST_F(CameraServiceTest, LockStopsDraggingUntilUnlock) {
    const float free = DragDistance();
    // Without a real pan here, the zero expected under the lock would prove nothing.
    ASSERT_GT(free, 1);
    service.Lock();
    EXPECT_NEAR(DragDistance(), 0, 1e-5f);
    service.Unlock();
    EXPECT_NEAR(DragDistance(), free, 1e-3f);
    service.Unlock();  // without a lock: the same drags, hooked once
    EXPECT_NEAR(DragDistance(), free, 1e-3f);
}

TEST_F(CameraServiceTest, FollowingAnElementSettlesBehindOrAheadOfItsCentring) {
    struct Case {
        float height, along;  // the element's height; the expected offset along the view
    };
    for (const Case& c : {Case{0, -4}, Case{10, 8}}) {
        SCOPED_TRACE(c.height);
        auto element = scene.Marker("Element", {6, c.height, 9});
        const Vector3 position = element->transform().position();
        // Shifting the camera by the gap between element and ground centre would centre the
        // element; the bounds then correct that position. This is the reference from which the
        // follow offset is measured.
        const Vector3 centring =
            scene.bounds->GetCorrectedCameraPosition(position - Ground() + scene.CameraPosition());
        const Vector3 toward = position - centring;
        // The height is dropped before normalizing, so the offset is measured along the ground. A
        // negative one lies behind the centring position: -4 for an element at height 0, 8 ahead
        // for one at height 10.
        const Vector3 direction = Vector3{toward.x, 0, toward.z}.Normalized();
        service.LockOnElement(element);
        scene.driver.Frames(180);
        ExpectNear(scene.CameraPosition(), centring + direction * c.along, 0.01f);
        EXPECT_NEAR(DragDistance(), 0, 1e-4f);  // dragging is locked meanwhile
        // The lock is released while the element still exists, and the extra frame after Destroy
        // clears the scene for the next case.
        service.Unlock();
        scene.engine.world().Destroy(*element);
        scene.driver.Frames();
    }
}

TEST_F(CameraServiceTest, DestroyedLockedElementReadsAsNoneAndTheBoundedCameraTicksAgain) {
    auto element = scene.Marker("Element", {6, 0, 9});
    service.LockOnElement(element);
    scene.driver.Frames(5);
    scene.engine.world().Destroy(*element);
    scene.driver.Frames();
    EXPECT_FALSE(service.ElementLockedOn);
    scene.bounds->ApplyMovement({0, -3});  // an automatic move only a ticked bounded camera makes
    const Vector3 before = scene.CameraPosition();
    scene.driver.Frames(60);
    // The follow must have handed control back: if the service still held the bounded camera, the
    // requested move would not play out.
    EXPECT_GT(Vector3::Distance(before, scene.CameraPosition()), 2);
}

TEST_F(CameraServiceTest, HideAndShowSwitchTheCameraComponent) {
    service.HideCamera();
    EXPECT_FALSE(scene.camera->enabled());
    service.ShowCamera();
    EXPECT_TRUE(scene.camera->enabled());
    EXPECT_EQ(service.Camera().Get(), scene.camera.Get());
}

TEST_F(CameraServiceTest, ActionsReachTheInjectedServiceAndCentringWaitsForTheMove) {
    platform::fsm::ActionRegistry actions;
    platform::ComponentRegistry components;
    wiring::RegisterCameraComponents(components, actions);
    // The service is a member of the fixture, so the deleter does nothing; a default one would
    // delete an object that was not allocated on its own.
    auto shared = std::shared_ptr<Primary::ICameraService>(&service, [](Primary::ICameraService*) {});
    platform::DiContainer container;
    container.Bind<Primary::ICameraService>().FromInstance(shared);
    const auto make = [&](std::string_view name) {
        auto action = actions.Make(name);
        EXPECT_TRUE(action) << name;
        action->Inject(container);
        return action;
    };

    // The cast is unchecked, so the registered name has to produce exactly this type for its
    // fields to be usable.
    auto point = std::static_pointer_cast<CenterCameraOnPoint>(make("CenterCameraOnPoint"));
    point->FocusPoint.BindConstant({2, 0, 3});
    point->Duration.BindConstant(0.25f);
    point->OnEnter();
    EXPECT_FALSE(point->IsFinished());
    // A quarter of a second is fifteen frames. OnUpdate follows the frame because the action
    // learns there that the move is over, and the limit of twenty keeps a stuck action from
    // looping on.
    for (int frame = 0; frame < 20 && !point->IsFinished(); ++frame) {
        scene.driver.Frames();
        point->OnUpdate();
    }
    EXPECT_TRUE(point->IsFinished());
    ExpectNear(Ground(), {2, 0, 3}, 1e-3f);

    auto element = scene.Marker("Chair", {-3, 0, 1});
    auto onElement = std::static_pointer_cast<CenterCameraOnElement>(make("CenterCameraOnElement"));
    onElement->SceneObject.BindConstant(element);
    onElement->OnEnter();  // duration 0: there at once
    EXPECT_TRUE(onElement->IsFinished());
    ExpectNear(Ground(), {-3, 0, 1}, 1e-3f);

    auto lock = make("LockCamera");
    lock->OnEnter();
    EXPECT_TRUE(lock->IsFinished());
    EXPECT_FALSE(scene.bounds->ListeningEvents());
    auto follow = std::static_pointer_cast<LockCameraOnElement>(make("LockCameraOnElement"));
    follow->SceneObject.BindConstant(element);
    follow->OnEnter();
    EXPECT_EQ(service.ElementLockedOn.Get(), element.Get());
    auto unlock = make("UnlockCameraFromSceneElement");
    unlock->OnEnter();
    EXPECT_TRUE(unlock->IsFinished());
    // Unlocking must undo both earlier actions: the followed element is cleared and dragging is
    // hooked again.
    EXPECT_FALSE(service.ElementLockedOn);
    EXPECT_TRUE(scene.bounds->ListeningEvents());
}

TEST_F(CameraServiceTest, InstallerBindsTheServiceOverTheSceneCamera) {
    wiring::CameraGameInstaller installer;
    installer.worldCamera = scene.bounds;
    installer.worldCameraZoom = zoom;
    platform::DiContainer container;
    container.Install(installer);
    container.Finalize();
    const auto bound = container.Resolve<Primary::ICameraService>();
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->Camera().Get(), scene.camera.Get());
    // Resolving twice has to give the same instance, since locks and the followed element are
    // state kept in the service.
    EXPECT_EQ(bound.get(), container.Resolve<Primary::ICameraService>().get());
    EXPECT_FALSE(container.HasBinding<CameraBounds3d>());
}

// The service the installer builds zooms on the container's tweens: the world's frames leave the zoom,
// the stand-in's updates play it.
TEST_F(CameraServiceTest, TheInstalledServiceZoomsOnTheContainersTweensNotItsWorlds) {
    auto tweens = std::make_shared<platform::tween::TweenManager>();
    wiring::CameraGameInstaller installer;
    installer.worldCamera = scene.bounds;
    installer.worldCameraZoom = zoom;
    platform::DiContainer container;
    // Bound before the installer runs, so the service it builds can pick up this manager.
    container.Bind<platform::tween::TweenManager>().FromInstance(tweens);
    container.Install(installer);
    container.Finalize();
    const auto bound = container.Resolve<Primary::ICameraService>();
    ASSERT_TRUE(bound);
    service.SetZoomFactor(0.5f);
    // Taken as a baseline, so tweens already running in the world do not disturb the comparison.
    const auto worldTweens = scene.engine.tweens().activeCount();

    bound->ZoomTo(0, 0.5f);
    EXPECT_EQ(tweens->activeCount(), 1u);
    EXPECT_EQ(scene.engine.tweens().activeCount(), worldTweens);
    // Forty world frames outlast the half second, yet the zoom must not move, because nothing has
    // updated the container's manager so far.
    scene.driver.Frames(40);
    EXPECT_NEAR(zoom->ZoomFactor(), 0.5f, 1e-4f);
    // Forty updates of a sixtieth add up to about 0.67 seconds, which takes the 0.5 second tween
    // to its end.
    for (int frame = 0; frame < 40; ++frame) tweens->Update(1 / 60.0f, 1 / 60.0f);
    EXPECT_NEAR(zoom->ZoomFactor(), 0, 1e-4f);
}

}  // namespace
}  // namespace modules::camera::test
