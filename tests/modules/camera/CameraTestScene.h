#pragma once

// A world camera over the ground for the camera module's tests: a 1000 x 2000 screen with an interface
// event system, the camera 60 degrees down with the ground point under the screen centre at the origin,
// 10 units away, and a bounded camera ticked every frame once asked.

#include <string>

#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GestureDriver.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/UiTestScene.h"

namespace modules::camera::test {

using platform::Quaternion;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

template <class Bounds = CameraBounds3d>
struct CameraScene {
    static constexpr float kDistance = 10;

    CameraScene() {
        cameraObject = engine.world().CreateGameObject("WorldCamera");
        const Quaternion tilt = Quaternion::Euler(60, 0, 0);
        cameraObject->transform().SetRotation(tilt);
        cameraObject->transform().SetPosition(tilt * Vector3::Forward() * -kDistance);
        camera = cameraObject->AddComponent<platform::SceneCamera>();
        bounds = cameraObject->AddComponent<Bounds>();
        bounds->Distance = kDistance;
    }

    // The bounded camera gets its frame of motion in every engine frame, as the camera service gives it.
    void TickEveryFrame() {
        ticker = engine.AddFrameHook(platform::FramePhase::Physics,
                                     [this] { bounds->Tick(engine.clock().deltaTime()); });
    }

    Ref<CameraBounds3dZoom> AddZoom() { return cameraObject->template AddComponent<CameraBounds3dZoom>(); }

    Ref<platform::GameObject> Marker(const std::string& name, Vector3 position) {
        auto marker = engine.world().CreateGameObject(name);
        marker->transform().SetPosition(position);
        return marker;
    }

    [[nodiscard]] Vector3 CameraPosition() const { return cameraObject->transform().position(); }
    [[nodiscard]] Vector3 ScreenPointOf(Vector3 world) const { return camera->WorldToScreenPoint(world); }

    platform::ui::test::UiTestScene ui;
    platform::Engine& engine = ui.engine;
    platform::GestureDriver driver{engine};
    Ref<platform::GameObject> cameraObject;
    Ref<platform::SceneCamera> camera;
    Ref<Bounds> bounds;
    platform::Subscription ticker;
};

}  // namespace modules::camera::test
