#include <gtest/gtest.h>

#include "platform/camera/Camera.h"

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
    const Ray ray = camera.ScreenPointToRay({960, 540, 0});
    ExpectNear(ray.direction, {0, -1, 0});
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
    ExpectNear(camera.WorldToViewportPoint({-2, 0, 2}), {0, 0.5f, 2});
}

}  // namespace
}  // namespace platform
