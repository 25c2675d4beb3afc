/*
 * Checks the conversions between world, screen and viewport points, the rays and side planes built
 * from a view, and the SmoothDamp easing function. Most tests set up a bare Camera by hand; one
 * goes through SceneCamera, which takes its pose from a transform and its size from the engine's
 * screen. Screen and viewport points carry the depth in front of the camera in z, which makes the
 * conversions reversible.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/values/SmoothDamp.h"

namespace platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraTest, CentreRayLooksAlongForwardFromTheNearPlane) {
    Camera camera;
    camera.position = {0, 10, 0};
    camera.rotation = Quaternion::Euler(90, 0, 0);  // looking straight down
    // The pixel is the middle of a 1920 by 1080 view, the size this test expects a new Camera to
    // have.
    const Ray ray = camera.ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.direction, {0, -1, 0});
    // The ray starts on the near plane, so its origin lies nearClipPlane below the camera and not
    // at the camera itself.
    ExpectNear(ray.origin, {0, 10 - camera.nearClipPlane, 0});
}

TEST(CameraTest, WorldAndScreenPointsRoundTripInBothProjections) {
    for (const bool orthographic : {false, true}) {
        Camera camera;
        camera.orthographic = orthographic;
        camera.position = {3, 8, -6};
        camera.rotation = Quaternion::Euler(40, 25, 0);
        const Vector3 world{5, 0, 4};
        const Vector3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        // The ray through that pixel passes through the world point.
        const Ray ray = camera.ScreenPointToRay(screen);
        // Projects the world point onto the ray. With a unit direction this is the distance to the
        // nearest point on the ray, which equals the world point only if the ray really passes
        // through it.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
    }
}

TEST(CameraTest, ScreenEdgesMapToTheFieldOfView) {
    Camera camera;
    camera.fieldOfView = 90;
    camera.pixelWidth = 100;
    camera.pixelHeight = 100;
    // At depth 1 a 90-degree view spans -1..1.
    ExpectNear(camera.ScreenToWorldPoint({100, 100, 1}), {1, 1, 1});
    ExpectNear(camera.ScreenToWorldPoint({50, 50, 0}), {0, 0, 0});  // depth 0: the camera position
    // At depth 2 the view spans -2..2, so x = -2 falls on the left edge (0) and y = 0 in the
    // middle (0.5); z keeps the depth.
    ExpectNear(camera.WorldToViewportPoint({-2, 0, 2}), {0, 0.5f, 2});
}

TEST(CameraTest, SidePlanesFaceIntoTheViewInBothProjections) {
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera camera;
        camera.orthographic = orthographic;
        camera.position = {2, 9, -4};
        camera.rotation = Quaternion::Euler(50, 20, 0);
        // The planes come in the same order as the arrays below, with normals pointing inwards, so
        // a positive distance means inside.
        const auto planes = camera.SidePlanes();
        // Just inside and just outside each edge, at a few depths: left, right, bottom, top.
        const Vector3 inside[] = {{0.02f, 0.5f, 0}, {0.98f, 0.5f, 0}, {0.5f, 0.02f, 0}, {0.5f, 0.98f, 0}};
        const Vector3 outside[] = {{-0.02f, 0.5f, 0}, {1.02f, 0.5f, 0}, {0.5f, -0.02f, 0}, {0.5f, 1.02f, 0}};
        for (int side = 0; side < 4; ++side) {
            for (const float depth : {1.0f, 10.0f, 40.0f}) {
                Vector3 in = inside[side], out = outside[side];
                // The depth replaces z in both points, so each pair differs only in which side of
                // the edge it is on.
                in.z = out.z = depth;
                EXPECT_GT(planes[side].GetDistanceToPoint(camera.ViewportToWorldPoint(in)), 0) << side;
                EXPECT_LT(planes[side].GetDistanceToPoint(camera.ViewportToWorldPoint(out)), 0) << side;
            }
        }
    }
}

TEST(CameraTest, ScreenCentreIsTheIntegerHalfOfTheSize) {
    Camera camera;
    camera.pixelWidth = 1081;
    camera.pixelHeight = 1921;
    // 1081 / 2 gives 540 and 1921 / 2 gives 960; the halves 540.5 and 960.5 would miss the
    // tolerance.
    ExpectNear(camera.ScreenCenter(), {540, 960, 0});
}

TEST(CameraTest, SceneCameraSeesFromItsTransformOverTheEngineScreen) {
    Engine engine;
    engine.screen().SetResolution(800, 400);
    auto object = engine.world().CreateGameObject("Camera");
    object->transform().SetPosition({1, 5, 2});
    object->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    const auto camera = object->AddComponent<SceneCamera>();
    const Ray ray = camera->ScreenPointToRay({400, 200, 0});
    ExpectNear(ray.direction, {0, -1, 0});
    ExpectNear(ray.origin, {1, 5 - camera->camera.nearClipPlane, 2});
    EXPECT_EQ(camera->View().pixelWidth, 800);
    // The camera is at height 5 looking down, so the point on the ground below it lands mid-screen
    // at depth 5.
    ExpectNear(camera->WorldToScreenPoint({1, 0, 2}), {400, 200, 5});
}

TEST(CameraTest, SmoothDampSettlesOnTheTargetWithoutOvershooting) {
    Vector3 position;
    Vector3 velocity;
    const Vector3 target{10, 0, -4};
    float previous = Vector3::Distance(position, target);
    for (int frame = 0; frame < 120; ++frame) {
        // SmoothDamp updates velocity in place, so the same variable must be passed on from frame
        // to frame.
        position = SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
        const float left = Vector3::Distance(position, target);
        // The small allowance absorbs rounding once the position has nearly stopped.
        EXPECT_LE(left, previous + 1e-5f) << frame;
        // Motion starts at the origin, so target is also the direction of travel, and the product
        // turns negative once the position has gone past it.
        EXPECT_GE(Vector3::Dot(target - position, target), -1e-4f) << "overshot at " << frame;
        previous = left;
    }
    // Two seconds is several smoothing times: there.
    ExpectNear(position, target, 0.01f);
    // About half way after the smoothing time, as a critically damped spring of that time is.
    Vector3 half;
    // Clears what the first run left behind, so the second one also starts from rest.
    velocity = {};
    // 18 frames of 1/60 make 0.3 seconds, exactly one smoothing time.
    for (int frame = 0; frame < 18; ++frame) half = SmoothDamp(half, target, velocity, 0.3f, 1.0f / 60.0f);
    const float fraction = Vector3::Distance(Vector3{}, half) / Vector3::Distance(Vector3{}, target);
    // A critically damped spring with rate 2 / 0.3 has covered 1 - 3e^-2 by then, about 0.59.
    EXPECT_NEAR(fraction, 0.6f, 0.1f);
}

}  // namespace
}  // namespace platform
