/*
 * Plays simulated finger, mouse and wheel gestures on a 3D camera scene and checks where the
 * camera, the ground centre it looks at and its zoom end up. A scene is initialized before
 * gestures play, and it needs its per-frame tick hooked for easing and inertia to run. The driver
 * feeds input and advances frames; the tests then read the camera position, the ground centre, the
 * status and whether drags are hooked. The last two tests swap the limits on the visible ground
 * for a box of four planes that holds the camera position itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "modules/camera/CameraInsideVolume3d.h"
#include "modules/camera/CameraTestScene.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/LogCapture.h"

namespace modules::camera::test {
namespace {

// Screen pixel that shows the ground centre; drags that check a grabbed ground point have to start
// exactly here.
constexpr Vector2 kCentre{500, 1000};

// Notes the camera position at every bounds test, so the order of the corrections shows.
class RecordingBounds : public platform::Cloneable<RecordingBounds, CameraBounds3d> {
  public:
    // The position is stored before the base class judges it, so an entry is the position that was
    // tested, even if the caller moves the camera right afterwards.
    int RefreshBounds() override {
        tested.push_back(CameraPosition());
        return CameraBounds3d::RefreshBounds();
    }
    // Grows with each call, also with a direct one made as a precondition, so a test clears it
    // just before the step it wants to trace.
    std::vector<Vector3> tested;
};

// SetUp has already initialized and ticked this scene when a test body starts. Tests that need a
// marker, an axis or a camera mode in place before Initialize therefore build a scene of their
// own.
struct CameraBounds3dTest : ::testing::Test {
    CameraScene<> scene;

    void SetUp() override {
        scene.bounds->Initialize();
        scene.TickEveryFrame();
    }
    // A finger drags without lifting, then stays until the camera has caught up with its target.
    void DragAndHold(Vector2 from, Vector2 to) {
        // There is no release on purpose: lifting the finger would start inertia, which moves the
        // camera further and replaces the SWIPE status.
        scene.driver.Press(from);
        scene.driver.MoveTo(from, to, 5);
        // Ninety frames are 1.5 seconds at sixty frames a second, enough for the remaining lag to
        // drop below the tolerances used by the callers.
        scene.driver.Frames(90);
    }
};

TEST_F(CameraBounds3dTest, DragKeepsTheGroundPointUnderTheFingerAtTheSameDistance) {
    // Kept as a world point from before the drag. Projected again afterwards, it has to appear at
    // the finger's last pixel, which ties the pan to the ground and not to a fixed speed.
    const Vector3 grabbed = scene.bounds->GetGroundCenter();
    DragAndHold(kCentre, {650, 1300});
    const Vector3 seen = scene.ScreenPointOf(grabbed);
    EXPECT_NEAR(seen.x, 650, 0.5f);
    EXPECT_NEAR(seen.y, 1300, 0.5f);
    // A pan shifts the camera and its ground centre together, so the gap between them stays at the
    // unzoomed distance of 10.
    EXPECT_NEAR(Vector3::Distance(scene.CameraPosition(), scene.bounds->GetGroundCenter()), 10, 1e-3f);
    EXPECT_EQ(scene.bounds->status(), enumStatus::SWIPE);
}

TEST_F(CameraBounds3dTest, AxisSettingLimitsWhichWorldAxesADragMoves) {
    const Vector3 start = scene.CameraPosition();
    DragAndHold(kCentre, {700, 1200});
    const Vector3 both = scene.CameraPosition() - start;
    // If the unrestricted drag did not move along both axes, the case that drops x could pass
    // without proving anything.
    ASSERT_GT(std::abs(both.x), 1);
    ASSERT_GT(std::abs(both.z), 1);
    struct Case {
        enumAxis axis;
        Vector3 expected;
    };
    // On the ground the world y of a drag is always 0, so dropping it changes nothing.
    for (const Case& c : {Case{enumAxis::HORIZONTAL, both}, Case{enumAxis::VERTICAL, {0, 0, both.z}}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        CameraScene<> other;
        other.bounds->Axis = c.axis;
        other.bounds->Initialize();
        other.TickEveryFrame();
        other.driver.Press(kCentre);
        other.driver.MoveTo(kCentre, {700, 1200}, 5);
        other.driver.Frames(90);
        // The start comes from the fixture's scene, which works because a new scene puts its
        // camera at the same place. VERTICAL must give an x offset near 0 and the same z offset as
        // the unrestricted drag.
        ExpectNear(other.CameraPosition() - start, c.expected, 1e-3f);
    }
}

TEST_F(CameraBounds3dTest, InertiaAtSixtyFramesASecondKeepsAFixedShareOfTheVelocity) {
    scene.driver.Drag(kCentre, {500, 1400}, 3);  // lifts while the camera still moves
    // The frames below measure inertia, so the test ends here if the lift did not start it.
    ASSERT_EQ(scene.bounds->status(), enumStatus::INTERTIA);
    std::vector<float> steps;
    Vector3 previous = scene.CameraPosition();
    for (int frame = 0; frame < 6; ++frame) {
        scene.driver.Frames();
        steps.push_back(Vector3::Distance(scene.CameraPosition(), previous));
        previous = scene.CameraPosition();
    }
    // The ratio is 1 - 2.5 / 60, about 0.9583: a step of 0.1 is followed by one of about 0.0958.
    // The loop starts at 1 because the first step has no earlier one to compare with.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] / steps[i - 1], 1 - 2.5f / 60, 1e-3f) << i;
    int frames = 0;
    // The cap ends the loop if inertia does not settle; the status check below then fails instead
    // of the test hanging.
    while (scene.bounds->status() == enumStatus::INTERTIA && frames < 1000) {
        scene.driver.Frames();
        ++frames;
    }
    EXPECT_EQ(scene.bounds->status(), enumStatus::NONE);
    EXPECT_LT(scene.bounds->lastMove().Magnitude(), 0.001f);
    // It stops when a step falls under 0.001: the number of frames follows from the first step.
    const float expected = std::log(0.001f / steps.front()) / std::log(1 - 2.5f / 60) - 6;
    // Six frames were already played while collecting steps, hence the subtraction above. With a
    // first step of 0.1, log(0.01) / log(0.9583) is about 108, which leaves about 102 frames. The
    // tolerance of 2 absorbs rounding and whether the last small step is counted.
    EXPECT_NEAR(static_cast<float>(frames), expected, 2);
    const Vector3 stopped = scene.CameraPosition();
    scene.driver.Frames(10);
    ExpectNear(scene.CameraPosition(), stopped, 1e-6f);
}

TEST_F(CameraBounds3dTest, DragStartingOnTheInterfaceIsIgnoredWhenAskedTo) {
    auto canvas = scene.ui.AddCanvas("Canvas");
    // The element reaches up to y 400, so the press at y 200 lands on it while the finger later
    // leaves it for y 800. Where the drag starts decides, not where it goes.
    scene.ui.AddElement(canvas, "Button", {0, 0, 1000, 400});
    scene.bounds->checkUIItself_ = true;
    const Vector3 start = scene.CameraPosition();
    scene.driver.Press({500, 200});
    scene.driver.MoveTo({500, 200}, {500, 800}, 5);
    scene.driver.Frames(30);
    ExpectNear(scene.CameraPosition(), start);
    // The swipe end still counts: inertia replays the last stored move (here none), seen before a tick.
    scene.ticker.Unsubscribe();
    scene.driver.Release();
    EXPECT_EQ(scene.bounds->status(), enumStatus::INTERTIA);
    ExpectNear(scene.bounds->lastMove(), {});
    // With ticks back on, inertia has a zero move to replay, so these frames must leave the camera
    // where it was.
    scene.TickEveryFrame();
    scene.driver.Frames(5);
    ExpectNear(scene.CameraPosition(), start);

    // The counterpart with the same check switched on: a press at y 1000 is clear of the element
    // and pans as usual.
    DragAndHold(kCentre, {500, 1300});
    EXPECT_GT(Vector3::Distance(scene.CameraPosition(), start), 1);
}

TEST_F(CameraBounds3dTest, SecondFingerStopsTheDragWhileTheCameraStillEasesOn) {
    scene.driver.Press(kCentre);
    scene.driver.MoveTo(kCentre, {500, 1300}, 3);
    // Saved while the camera still lags behind it, so the test can tell a frozen target from a
    // frozen camera.
    const Vector3 target = scene.bounds->targetPosition();
    scene.driver.Press({100, 100}, 1);
    // The first finger is still down and keeps moving, but with a second finger resting on the
    // screen its moves must not shift the target.
    scene.driver.MoveTo({500, 1300}, {900, 1700}, 5);
    ExpectNear(scene.bounds->targetPosition(), target);
    scene.driver.Frames(90);
    ExpectNear(scene.CameraPosition(), target, 1e-3f);
}

TEST_F(CameraBounds3dTest, RemoteListenerFollowsTheGroundCentre) {
    auto listener = scene.engine.world().CreateGameObject("Listener");
    // Assigned after Initialize, so the camera has to look at this field while it moves; reading
    // it once during setup would leave the listener behind.
    scene.bounds->remoteAudioListener_ = listener->AddComponent<platform::audio::AudioListener>();
    DragAndHold(kCentre, {800, 1100});
    ExpectNear(listener->transform().position(), scene.bounds->GetGroundCenter());
}

TEST_F(CameraBounds3dTest, MoveCameraTweensOutQuadAndHooksTheDragsAgainAtTheEnd) {
    int finished = 0;
    scene.bounds->MoveCamera({6, 0, 4}, 1, [&] { ++finished; });
    // Drags are unhooked within the call itself, before a frame has passed, so that a finger and
    // the tween do not both move the camera.
    EXPECT_FALSE(scene.bounds->ListeningEvents());
    // Thirty of the sixty frames give t = 0.5, and 1 - 0.5 * 0.5 = 0.75. From a start at the
    // origin that is 0.75 * {6, 0, 4} = {4.5, 0, 3}.
    scene.driver.Frames(30);
    // Out-quadratic: three quarters of the way at half time.
    ExpectNear(scene.bounds->GetGroundCenter(), {4.5f, 0, 3}, 0.02f);
    EXPECT_EQ(finished, 0);
    // Together with the first thirty this is 61 frames, one more than the tween lasts, so the end
    // does not hang on rounding of the summed frame times.
    scene.driver.Frames(31);
    ExpectNear(scene.bounds->GetGroundCenter(), {6, 0, 4}, 1e-3f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(scene.bounds->ListeningEvents());

    // With duration 0 the callback must run inside the call: the count reaches 2 without a frame
    // in between.
    scene.bounds->MoveCamera({-2, 0, 1}, 0, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    ExpectNear(scene.bounds->GetGroundCenter(), {-2, 0, 1}, 1e-3f);
    EXPECT_TRUE(scene.bounds->ListeningEvents());

    // Unhooked before the move, it stays unhooked after.
    scene.bounds->UnsubscribeToEvents();
    scene.bounds->MoveCamera({0, 0, 0}, 0, nullptr);
    EXPECT_FALSE(scene.bounds->ListeningEvents());
}

TEST_F(CameraBounds3dTest, ViewOvershootingLeftAndDownIsCorrectedHorizontallyThenVertically) {
    CameraScene<RecordingBounds> bounded;
    bounded.bounds->lowerBound = bounded.Marker("Lower", {-1, 0, 1});
    bounded.bounds->upperBound = bounded.Marker("Upper", {60, 0, 60});
    bounded.bounds->Initialize();
    // Both sides must be out at the start, otherwise one of the two correction phases would have
    // nothing to do.
    ASSERT_EQ(bounded.bounds->RefreshBounds(), eSide::Left | eSide::Down);
    const Vector3 start = bounded.CameraPosition();
    // Drops the entry left by the check above, so the trace begins with the first test
    // RepositionCamera makes.
    bounded.bounds->tested.clear();
    bounded.bounds->RepositionCamera();
    EXPECT_TRUE(bounded.bounds->IsValidPosition(true, true));
    const Vector3 end = bounded.CameraPosition();
    EXPECT_GT(end.x, start.x);
    EXPECT_GT(end.z, start.z);
    // One read of the bits, then positions along x only, then along z only at the corrected x.
    const auto& tested = bounded.bounds->tested;
    ASSERT_GT(tested.size(), 3u);
    // Entry 0 is the initial read of the bits. From entry 1 on, i walks past the positions that
    // still have the starting z and stops at the first one moved vertically.
    std::size_t i = 1;
    while (i < tested.size() && std::abs(tested[i].z - start.z) < 1e-4f) ++i;
    ASSERT_LT(i, tested.size());
    // At least entries 1 and 2 belong to the horizontal phase, so x was searched over several
    // positions and not accepted at the first.
    EXPECT_GT(i, 2u);
    for (; i < tested.size(); ++i) EXPECT_NEAR(tested[i].x, end.x, 1e-4f) << i;
    // The last correction meets its limit closely: a little less of it is out again.
    bounded.cameraObject->transform().SetPosition(end - Vector3{0, 0, 0.01f});
    // The arguments choose the horizontal and the vertical test. With the vertical one alone, a
    // camera 0.01 back along z must fail, so the correction did not overshoot its limit by more
    // than that.
    EXPECT_FALSE(bounded.bounds->IsValidPosition(false, true));
}

TEST_F(CameraBounds3dTest, AViewDeeperThanTheMarkersKeepsItsGroundCentreBetweenThem) {
    // The view shows 15 units of ground from its bottom to its top edge, the markers 6: no position
    // passes the vertical test, so the ground centre is held between the markers instead.
    CameraScene<> bounded;
    bounded.bounds->lowerBound = bounded.Marker("Lower", {-6, 0, -2});
    bounded.bounds->upperBound = bounded.Marker("Upper", {6, 0, 4});
    bounded.bounds->Initialize();
    bounded.TickEveryFrame();
    // The sides must pass, so that the vertical direction is the one that cannot be satisfied.
    ASSERT_EQ(bounded.bounds->RefreshBounds() & (eSide::Left | eSide::Right), eSide::None);
    struct Case {
        const char* name;
        Vector2 from, to;
        float expectedZ;
    };
    // The expected z values are those of the two markers. A finger moving up the screen pulls the
    // ground along, so the camera goes toward smaller z and ends at -2; the opposite drag ends at
    // 4.
    const Case cases[] = {
        {"dragged up the screen the view backs off to the lower marker", {500, 400}, {500, 1900}, -2},
        {"dragged down it goes forward to the upper marker", {500, 1900}, {500, 400}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeating the drag pushes on after the limit is reached, so a ground centre that creeps
        // past the marker would show up.
        for (int drag = 0; drag < 3; ++drag) {
            bounded.driver.Drag(c.from, c.to, 5);
            bounded.driver.Frames(90);
        }
        EXPECT_NEAR(bounded.bounds->GetGroundCenter().z, c.expectedZ, 1e-3f);
        EXPECT_NEAR(bounded.bounds->GetGroundCenter().x, 0, 1e-3f);
        // Holding the ground centre between the markers has to move the camera with it, so the
        // viewing distance stays at 10.
        EXPECT_NEAR(Vector3::Distance(bounded.CameraPosition(), bounded.bounds->GetGroundCenter()), 10,
                    1e-3f);
    }
}

TEST_F(CameraBounds3dTest, CameraStaysWhenNoValidPositionIsWithinReach) {
    scene.bounds->lowerBound = scene.Marker("Lower", {3, 0, 2});
    scene.bounds->upperBound = scene.Marker("Upper", {-3, 0, 2});  // corners swapped: never satisfied
    // With the lower marker at x 3 and the upper at -3, the view is out on both sides at once, and
    // a step that helps one side worsens the other.
    ASSERT_EQ(scene.bounds->RefreshBounds() & (eSide::Left | eSide::Right), eSide::Left | eSide::Right);
    const Vector3 start = scene.CameraPosition();
    // A failed search must put the camera back at its start and not leave it at the last position
    // it tried.
    scene.bounds->RepositionCamera();
    ExpectNear(scene.CameraPosition(), start, 1e-4f);
}

TEST_F(CameraBounds3dTest, WithoutBothMarkersNothingIsEverOutOfBounds) {
    scene.bounds->lowerBound = scene.Marker("Lower", {0, 0, 0});
    EXPECT_EQ(scene.bounds->RefreshBounds(), eSide::None);
    // The target is far from the one marker that is set, so any limit taken from that marker alone
    // would stop the move short.
    scene.bounds->MoveCamera({500, 0, 0}, 0, nullptr);
    ExpectNear(scene.bounds->GetGroundCenter(), {500, 0, 0}, 0.01f);
}

TEST_F(CameraBounds3dTest, PinchZoomsWithinItsLimits) {
    struct Case {
        const char* name;
        float fromDistance, toDistance;
        int steps;
        float reduce, minimum, maximum;
        float expectedZoom;
    };
    // The zoom changes by the lost finger distance divided by reduce, then is clamped. Closing
    // from 400 to 325 gives 1 + 75 / 7500 = 1.01; closing from 900 to 100 with 1000 would give 1.8
    // and stops at 1.2.
    const Case cases[] = {
        {"fingers close 75 pixels", 400, 325, 1, 7500, 0.8f, 1.2f, 1.01f},
        {"fingers spread 75 pixels", 325, 400, 1, 7500, 0.8f, 1.2f, 0.99f},
        {"far pinch in stops at the maximum", 900, 100, 8, 1000, 0.8f, 1.2f, 1.2f},
        {"far pinch out stops at the minimum", 100, 900, 8, 1000, 0.8f, 1.2f, 0.8f},
        {"equal limits do not zoom", 900, 100, 8, 1000, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraScene<> zoomed;
        zoomed.bounds->Initialize();
        auto zoom = zoomed.AddZoom();
        zoom->ReducePinchFactor = c.reduce;
        zoom->minimumZoom = c.minimum;
        zoom->maximumZoom = c.maximum;
        zoomed.driver.Pinch({500, 1000}, c.fromDistance, c.toDistance, c.steps);
        EXPECT_NEAR(zoom->currentZoom(), c.expectedZoom, 1e-4f);
        // Zoom scales the base distance of 10, so 1.2 puts the camera 12 from its ground centre.
        // The next check confirms that the camera really moved there and not just the field.
        EXPECT_NEAR(zoomed.bounds->Distance, 10 * c.expectedZoom, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(zoomed.CameraPosition(), zoomed.bounds->GetGroundCenter()),
                    10 * c.expectedZoom, 1e-3f);
        EXPECT_TRUE(zoomed.bounds->ListeningEvents());
    }
}

TEST_F(CameraBounds3dTest, PinchSuspendsDraggingOnlyWhileZoomCanChange) {
    // The second value equals the zoom's initial minimum, which leaves no range to zoom in, so two
    // fingers must not take dragging away.
    for (const float maximum : {1.2f, 0.8f}) {
        SCOPED_TRACE(maximum);
        CameraScene<> zoomed;
        zoomed.bounds->Initialize();
        auto zoom = zoomed.AddZoom();
        zoom->maximumZoom = maximum;
        // The touches are sent by hand because the hooked state has to be read in the middle of
        // the pinch, while both fingers are down.
        auto& input = zoomed.engine.input();
        input.BeginTouch(0, {300, 1000});
        input.BeginTouch(1, {700, 1000});
        zoomed.driver.Frames();
        input.MoveTouch(1, {650, 1000});
        zoomed.driver.Frames();
        EXPECT_EQ(zoomed.bounds->ListeningEvents(), maximum == 0.8f);
        input.EndTouch(1);
        zoomed.driver.Frames();
        EXPECT_TRUE(zoomed.bounds->ListeningEvents());
    }
}

TEST_F(CameraBounds3dTest, OrthographicCameraZoomsItsSize) {
    CameraScene<> zoomed;
    zoomed.camera->camera.orthographic = true;
    zoomed.camera->camera.orthographicSize = 6;
    zoomed.bounds->Initialize();
    auto zoom = zoomed.AddZoom();
    // A factor runs from 0 at the minimum zoom to 1 at the maximum: 1 gives 6 * 1.2 = 7.2, and -3
    // is clamped to 0, giving 6 * 0.8 = 4.8. The size carries the zoom here, so Distance stays at
    // 10.
    zoom->ApplyZoom(1);
    EXPECT_NEAR(zoomed.camera->camera.orthographicSize, 7.2f, 1e-4f);
    EXPECT_NEAR(zoom->ZoomFactor(), 1, 1e-5f);
    EXPECT_FLOAT_EQ(zoomed.bounds->Distance, 10);
    zoom->ApplyZoom(-3);  // clamped to the closest view
    EXPECT_NEAR(zoomed.camera->camera.orthographicSize, 4.8f, 1e-4f);
}

TEST_F(CameraBounds3dTest, MouseDragPansAsTheSameFingerSwipeAndStopsAtTheBounds) {
    using Pointer = platform::GestureDriver::Pointer;
    // Two long drags to the right with a glide after each: far enough to run into the left limit.
    const auto play = [](Pointer pointer) {
        CameraScene<> bounded;
        bounded.bounds->lowerBound = bounded.Marker("CameraBoundsMin", {-6, 0, -8});
        bounded.bounds->upperBound = bounded.Marker("CameraBoundsMax", {6, 0, 13});
        bounded.bounds->Initialize();
        EXPECT_TRUE(bounded.bounds->IsValidPosition(true, true)) << "the view starts inside";
        bounded.TickEveryFrame();
        bounded.driver.pointer = pointer;
        std::vector<Vector3> path;
        // Samples the position in the Present phase of a frame, so the two runs can be compared
        // along the whole path and not just at the end.
        const auto hook = bounded.engine.AddFrameHook(platform::FramePhase::Present,
                                                      [&] { path.push_back(bounded.CameraPosition()); });
        for (int drag = 0; drag < 2; ++drag) {
            bounded.driver.Drag({200, 1000}, {900, 1000}, 6);
            bounded.driver.Frames(120);
        }
        EXPECT_TRUE(bounded.bounds->IsValidPosition(true, true));
        // Pressed against the left limit: a little further left is out of bounds.
        const Vector3 end = bounded.CameraPosition();
        // Done after the last frame has been played, so this shift does not enter the path. The
        // vertical test is left out because just the left side is in question.
        bounded.cameraObject->transform().SetPosition(end - Vector3{0.05f, 0, 0});
        EXPECT_FALSE(bounded.bounds->IsValidPosition(true, false));
        return path;
    };
    const auto byFinger = play(Pointer::Finger);
    const auto byMouse = play(Pointer::Mouse);
    // Equal lengths are needed before the loop indexes both paths by the same i; the next two
    // checks make sure that there is a path and that it really moves.
    ASSERT_EQ(byMouse.size(), byFinger.size());
    ASSERT_GT(byFinger.size(), 20u);
    EXPECT_LT(byFinger.back().x, byFinger.front().x - 0.5f) << "the drags moved the camera";
    for (std::size_t i = 0; i < byFinger.size(); ++i) ExpectNear(byMouse[i], byFinger[i], 1e-5f);
}

TEST_F(CameraBounds3dTest, MouseDragStartingOnAButtonDoesNotPan) {
    auto canvas = scene.ui.AddCanvas("Canvas");
    scene.ui.AddElement(canvas, "Button", {0, 0, 1000, 400});
    scene.bounds->checkUIItself_ = true;
    scene.driver.pointer = platform::GestureDriver::Pointer::Mouse;
    const Vector3 start = scene.CameraPosition();
    scene.driver.Drag({500, 200}, {500, 800}, 5);
    scene.driver.Frames(60);
    ExpectNear(scene.CameraPosition(), start);
    // Starts at y 1000, above the button, to show that the ignored drag leaves panning usable.
    scene.driver.Drag({500, 1000}, {500, 1400}, 5);
    scene.driver.Frames(60);
    EXPECT_GT(Vector3::Distance(scene.CameraPosition(), start), 1);
}

TEST_F(CameraBounds3dTest, WheelNotchesZoomAsPinchesWithinTheLimits) {
    // Builds an initialized scene with a zoom and runs the given input on it. The scene lives on
    // the heap and is handed back whole, so callers can still read its camera and bounds after the
    // input.
    const auto zoomed = [](const std::function<void(CameraScene<>&, CameraBounds3dZoom&)>& play) {
        auto scene = std::make_unique<CameraScene<>>();
        scene->bounds->Initialize();
        auto zoom = scene->AddZoom();
        play(*scene, *zoom);
        return scene;
    };
    const auto zoomOf = [](CameraScene<>& scene) {
        return scene.cameraObject->GetComponent<CameraBounds3dZoom>()->currentZoom();
    };
    // A notch away from the player zooms in as fingers spreading by a notch's pinch do.
    const float notch = CameraBounds3dZoom::kWheelNotchPinch;
    const auto wheel = zoomed([](CameraScene<>& s, CameraBounds3dZoom&) { s.driver.Wheel(1); });
    const auto pinch =
        zoomed([&](CameraScene<>& s, CameraBounds3dZoom&) { s.driver.Pinch(kCentre, 100, 100 + notch, 1); });
    // One notch counts as a pinch of that many pixels, divided by the zoom's default 7500.
    EXPECT_NEAR(zoomOf(*wheel), 1 - notch / 7500, 1e-5f);
    EXPECT_NEAR(zoomOf(*wheel), zoomOf(*pinch), 1e-5f);
    ExpectNear(wheel->CameraPosition(), pinch->CameraPosition(), 1e-4f);
    ExpectNear(wheel->bounds->GetGroundCenter(), pinch->bounds->GetGroundCenter(), 1e-4f);
    EXPECT_TRUE(wheel->bounds->ListeningEvents()) << "the wheel leaves dragging hooked";

    struct Case {
        const char* name;
        std::function<void(CameraScene<>&, CameraBounds3dZoom&)> play;
        float expectedZoom;
    };
    const Case cases[] = {
        {"notch toward the player zooms out", [](auto& s, auto&) { s.driver.Wheel(-1); }, 1 + notch / 7500},
        {"a half notch of a fine wheel zooms half", [](auto& s, auto&) { s.driver.Wheel(0.5f); },
         1 - notch / 15000},
        {"notches in stop at the minimum",
         [](auto& s, auto&) {
             // Reaching a limit 0.2 away takes 0.2 * 7500 = 1500 pixels of pinch, so thirty
             // notches suffice as long as a notch is worth at least 50. A smaller constant would
             // need a longer loop.
             for (int i = 0; i < 30; ++i) s.driver.Wheel(1);
         },
         0.8f},
        {"notches out stop at the maximum",
         [](auto& s, auto&) {
             for (int i = 0; i < 30; ++i) s.driver.Wheel(-1);
         },
         1.2f},
        {"equal limits do not zoom",
         [](auto& s, auto& z) {
             z.minimumZoom = z.maximumZoom = 1;
             s.driver.Wheel(3);
         },
         1},
        {"a disabled zoom does not zoom",
         [](auto& s, auto& z) {
             z.SetEnabled(false);
             s.driver.Wheel(3);
         },
         1},
        {"over the interface the wheel is the interface's",
         [](auto& s, auto&) {
             s.bounds->checkUIItself_ = true;
             s.ui.AddElement(s.ui.AddCanvas("Canvas"), "List", {0, 0, 1000, 400});
             // A wheel turn carries no position of its own, so the mouse has to rest on the
             // element first.
             s.engine.input().MoveMouse({500, 200});
             s.driver.Wheel(3);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = zoomed(c.play);
        EXPECT_NEAR(zoomOf(*scene), c.expectedZoom, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(scene->CameraPosition(), scene->bounds->GetGroundCenter()),
                    10 * c.expectedZoom, 1e-3f);
    }
}

TEST(CameraInsideVolume3dTest, CameraIsKeptInsideTheBoxOfItsFourMarkers) {
    CameraScene<CameraInsideVolume3d> scene;
    scene.bounds->leftPlane = scene.Marker("Left", {-5, 0, 0});
    scene.bounds->rightPlane = scene.Marker("Right", {5, 0, 0});
    scene.bounds->bottomPlane = scene.Marker("Bottom", {0, 0, -8});
    scene.bounds->topPlane = scene.Marker("Top", {0, 0, 8});
    scene.bounds->Initialize();
    ASSERT_EQ(scene.bounds->volumePlanes().size(), 4u);
    scene.bounds->MoveCamera({40, 0, 0}, 0, nullptr);
    EXPECT_NEAR(scene.CameraPosition().x, 5, 1e-3f);
    // This goal is past two planes at once, and one call has to correct both: z to -8 and x to 5.
    scene.bounds->MoveCamera({40, 0, -40}, 0, nullptr);
    EXPECT_NEAR(scene.CameraPosition().z, -8, 1e-3f);
    EXPECT_NEAR(scene.CameraPosition().x, 5, 1e-3f);
    EXPECT_EQ(scene.bounds->RefreshBounds(), eSide::None);
}

TEST(CameraInsideVolume3dTest, MissingMarkerLeavesTheCameraUnboundedWithALogLine) {
    // Has to exist before Initialize runs, because the line is logged there.
    platform::LogCapture log;
    CameraScene<CameraInsideVolume3d> scene;
    scene.bounds->leftPlane = scene.Marker("Left", {-5, 0, 0});
    scene.bounds->Initialize();
    EXPECT_TRUE(log.ContainsSubstring("misses a plane marker"));
    scene.bounds->MoveCamera({40, 0, 0}, 0, nullptr);
    ExpectNear(scene.bounds->GetGroundCenter(), {40, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace modules::camera::test
