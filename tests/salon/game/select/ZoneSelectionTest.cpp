// Pressing on a zone of the booted salon reaches the salon's select service through the world camera and
// the zone-selection layer, headless from the returning player's save.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/app/Application.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/zones/Primary/IZonesSystem.h"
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
#include "salon/rules/select/Secondary/ISelectView.h"
#include "salon/rules/select/VeskoSelectService.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::select {
namespace {

using core::app::Application;
constexpr float kDelta = 1.0f / 60.0f;

using gametest::GameContainer;

void Frames(Application& application, float seconds) {
    for (float t = 0; t < seconds; t += kDelta) application.Frame(kDelta);
}

struct ZoneSelectionTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
        Frames(application, 1);  // the camera settles on the city's zoom point
        container = GameContainer(application);
    }

    // Where the zone's selection box is on the screen, through the world camera as it is now.
    platform::Vector2 ScreenPositionOfSelection(const std::string& zoneId) const {
        const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
        const auto zone = zones ? zones->Find(zoneId) : nullptr;
        const auto* view = zone ? dynamic_cast<platform::Component*>(zone->liveBaseView()) : nullptr;
        const auto box = view ? view->gameObject()->FindChild("Selection") : nullptr;
        const auto cameraService = container->TryResolve<modules::camera::Primary::ICameraService>();
        const auto camera = cameraService ? cameraService->Camera().Get() : nullptr;
        if (!box || !camera) {
            ADD_FAILURE() << "no selection box or no camera for " << zoneId;
            return {};
        }
        EXPECT_EQ(box->layer(), city::SalonLayers::ZoneSelection);
        const auto screen = camera->WorldToScreenPoint(box->transform().position());
        return {screen.x, screen.y};
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
    Application application{rig.options, rig.connection.Registration()};
    std::shared_ptr<platform::DiContainer> container;
};

TEST_F(ZoneSelectionTest, TheGameSceneBindsTheSalonsSelectionOverTheCameraAndANamedPhysicsWorld) {
    ASSERT_NE(container, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<rules::VeskoSelectService>(
                  container->TryResolve<modules::select::Primary::ISelectService>()),
              nullptr);
    EXPECT_NE(container->TryResolve<modules::camera::Primary::ICameraService>(), nullptr);
    const auto physics = container->TryResolve<platform::physics::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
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
    ASSERT_TRUE(reception->IsSelectable());
    const auto at = ScreenPositionOfSelection("B_RECEPTION_AREA");

    auto& input = application.engine().input();
    input.BeginTouch(0, at);
    Frames(application, 0.5f);  // past the long-tap start of 0.25 s
    EXPECT_EQ(listener->SelectedZone(), reception);
    const auto bound = container->TryResolve<rules::Secondary::ISelectView>();
    const auto* view = dynamic_cast<SelectView*>(bound.get());
    ASSERT_NE(view, nullptr);
    const auto ring = view->container.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    const auto fill = view->fillImage.Get();
    ASSERT_NE(fill, nullptr);
    EXPECT_GT(fill->fillAmount, 0.0f);
    EXPECT_LT(fill->fillAmount, 1.0f);

    input.EndTouch(0);
    Frames(application, 0.5f);
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    EXPECT_FALSE(ring->activeSelf()) << "the ring shrinks away";

    // A press on empty sky selects nothing.
    input.BeginTouch(0, {5, 5});
    Frames(application, 0.5f);
    EXPECT_EQ(listener->SelectedZone(), nullptr);
    input.EndTouch(0);
    Frames(application, 0.1f);
}

}  // namespace
}  // namespace salon::game::select
