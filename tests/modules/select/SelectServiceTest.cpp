/*
 * Taps points of a small 3D scene and checks which object names SelectService reports to its
 * listener. The fixture places four boxes, and TapOn projects a world position to the screen and
 * sends a tap there through the input driver. From there the camera service, the physics world,
 * the layer and the name filter decide whether the listener hears anything. The remaining tests
 * cover user interface in front of the scene, repeated initialisation and the container bindings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/FilteredInputModule.h"
#include "modules/camera/CameraService.h"
#include "modules/camera/CameraTestScene.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "modules/select/SelectService.h"
#include "modules/wiring/SelectModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace modules::select {
namespace {

using platform::Ref;
using platform::Vector2;
using platform::Vector3;

struct Selections : Secondary::ISelectServiceEventsListener {
    void OnSceneObjectSelected(const Ref<platform::GameObject>& sceneObject) override {
        names.push_back(sceneObject->name());
    }
    std::vector<std::string> names;
};

// SetUp gives this index the layer name "Gameplay", and Box puts its objects on it.
constexpr int kGameplayLayer = 8;

// Member order matters: `scene` comes first because the others are built from it, and so it is
// destroyed last, after the service that was given a pointer to its gestures.
struct SelectServiceTest : ::testing::Test {
    camera::test::CameraScene<> scene;
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(scene.engine.world(), scene.engine);
    std::shared_ptr<Selections> listener = std::make_shared<Selections>();
    // The empty Ref means that the scene has no zoom component.
    std::shared_ptr<camera::CameraService> cameraService =
        std::make_shared<camera::CameraService>(scene.bounds, Ref<camera::CameraBounds3dZoom>());
    Ref<core::ui::FilteredInputModule> inputModule =
        scene.ui.eventSystem->gameObject()->AddComponent<core::ui::FilteredInputModule>();
    SelectService service{listener, cameraService, inputModule, physics, &scene.engine.gestures()};

    void SetUp() override {
        physics->layers().SetName(kGameplayLayer, "Gameplay");
        Box("Chair", {0, 0.5f, 0});
        Box("chair", {0, 0.5f, 4});
        // A trigger collider does not block bodies, but it must still be selectable.
        Box("Lamp", {3, 0.5f, 2})->GetComponent<platform::physics::BoxCollider>()->SetTrigger(true);
        // Overrides the layer Box has just set, which makes this the one box outside the gameplay
        // layer.
        Box("Wall", {-3, 0.5f, 2})->SetLayer(0);
        scene.bounds->Initialize();
        service.Initialize();
    }
    Ref<platform::GameObject> Box(const std::string& name, Vector3 position) {
        auto object = scene.Marker(name, position);
        object->SetLayer(kGameplayLayer);
        object->AddComponent<platform::physics::BoxCollider>();
        return object;
    }
    void TapOn(Vector3 world) {
        // Projecting the position keeps the taps on target wherever the scene's camera stands; the
        // depth in z is dropped.
        const Vector3 screen = scene.ScreenPointOf(world);
        scene.driver.Tap({screen.x, screen.y});
    }
};

TEST_F(SelectServiceTest, TapsSelectGameplayObjectsThatPassTheNameFilter) {
    struct Case {
        const char* filter;
        Vector3 tapped;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {0, 0.5f, 0}, {"Chair"}},
        {"", {3, 0.5f, 2}, {"Lamp"}},  // a trigger counts
        {"", {-3, 0.5f, 2}, {}},       // another layer
        {"", {1.5f, 0, -2}, {}},       // bare ground
        {"Chair", {3, 0.5f, 2}, {}},   // another name
        {"Chair", {0, 0.5f, 0}, {"Chair"}},
        {"Chair", {0, 0.5f, 4}, {}},  // the name differs only in case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " at " + std::to_string(c.tapped.x) + "," +
                     std::to_string(c.tapped.z));
        // An empty filter in the table means unlocked, so it goes through Unlock and never through
        // Lock with an empty name.
        if (*c.filter)
            service.Lock(c.filter);
        else
            service.Unlock();
        // The listener lives through all rows, so names from the previous tap have to go first.
        listener->names.clear();
        TapOn(c.tapped);
        EXPECT_EQ(listener->names, c.expected);
    }
}

TEST_F(SelectServiceTest, TapOnAButtonNeverReachesTheSceneBehindIt) {
    const Vector3 chair = scene.ScreenPointOf({0, 0.5f, 0});
    auto canvas = scene.ui.AddCanvas("Canvas");
    // A square of 100 by 100 centred on the chair's screen point, so the tap meant for the chair
    // lands in the button's middle.
    scene.ui.AddElement(canvas, "Button", {chair.x - 50, chair.y - 50, 100, 100});
    TapOn({0, 0.5f, 0});
    EXPECT_TRUE(listener->names.empty());
    TapOn({3, 0.5f, 2});  // beside the button
    EXPECT_EQ(listener->names, (std::vector<std::string>{"Lamp"}));
}

TEST_F(SelectServiceTest, FilterReachesTheInterfaceInputModuleAndInitialisingAgainHooksOnce) {
    service.Lock("Chair");
    EXPECT_EQ(service.ObjectNameFilter(), "Chair");
    EXPECT_EQ(inputModule->clickableObject, std::optional<std::string>("Chair"));
    // Initialising again clears the lock in both places, the service and the input module.
    service.Initialize();
    EXPECT_FALSE(service.IsFilterEnabled());
    EXPECT_FALSE(inputModule->clickableObject.has_value());
    TapOn({0, 0.5f, 0});
    // Exactly one entry: a second subscription to the tap would report "Chair" twice.
    EXPECT_EQ(listener->names, (std::vector<std::string>{"Chair"}));
    service.Dispose();
    EXPECT_FALSE(service.IsSubscribedToEvents());
    TapOn({0, 0.5f, 0});
    // Still the one name from before Dispose, so the last tap was not heard.
    EXPECT_EQ(listener->names.size(), 1u);
}

TEST_F(SelectServiceTest, InstallerBuildsTheServiceFromTheBoundPorts) {
    platform::DiContainer container;
    scene.engine.BindSubsystems(container);
    // The cast makes the instance's pointer type the interface under which it is bound.
    container.Bind<Secondary::ISelectServiceEventsListener>().FromInstance(
        std::static_pointer_cast<Secondary::ISelectServiceEventsListener>(listener));
    container.Bind<camera::Primary::ICameraService>().FromInstance(
        std::static_pointer_cast<camera::Primary::ICameraService>(cameraService));
    container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
    wiring::SelectModuleInstaller installer;
    container.Install(installer);
    container.Finalize();
    const auto bound = container.Resolve<Primary::ISelectService>();
    ASSERT_TRUE(bound);
    // Both services report to the same listener and hear the same gestures. Without this the
    // fixture's service would add a second "Lamp".
    service.Dispose();
    bound->Initialize();
    TapOn({3, 0.5f, 2});
    EXPECT_EQ(listener->names, (std::vector<std::string>{"Lamp"}));
}

}  // namespace
}  // namespace modules::select
