/*
 * Builds a World by hand, without an Engine, and checks that components which usually read the
 * screen, input or frame services cope without them. Each row of the table adds its components and
 * makes its own checks; the loop then drives the world through starts, updates, late updates and
 * destroys. Surviving those calls is part of the test, even where no value is compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/camera/SceneCamera.h"
#include "platform/objects/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StandaloneInputModule.h"

namespace platform {
namespace {

// A world no engine drives lends no services: the components that read one keep their own defaults and run
// on, through whole frames, without crashing.
TEST(WorldTest, ComponentsOfAWorldLentNoServicesKeepTheirDefaults) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject&)> run;
    };
    // The name becomes the trace message, so a failure inside a shared loop says which row it came
    // from.
    const std::vector<Case> cases = {
        {"a canvas scaler has no screen to scale to",
         [](World&, GameObject& object) {
             auto canvas = object.AddComponent<ui::Canvas>();
             canvas->scaleFactor = 2;
             auto scaler = object.AddComponent<ui::CanvasScaler>();
             scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
             // With a screen, the scaler would work out a factor from its size; here the canvas
             // must keep the 2 set by hand.
             EXPECT_FLOAT_EQ(canvas->scaleFactorOnScreen(), 2);
         }},
        {"a raycaster finds nothing without a screen",
         [](World& world, GameObject& object) {
             object.AddComponent<ui::Canvas>();
             auto raycaster = object.AddComponent<ui::GraphicRaycaster>();
             ui::PointerEventData data;
             // A point that would lie on an ordinary screen, so the empty result comes from the
             // lack of one and not from a pointer outside it.
             data.position = {10, 10};
             std::vector<ui::RaycastResult> results;
             raycaster->Raycast(data, results);
             EXPECT_TRUE(results.empty());
             (void)world;
         }},
        {"a camera keeps its own size and aspect",
         [](World&, GameObject& object) {
             auto camera = object.AddComponent<SceneCamera>();
             camera->camera.pixelWidth = 640;
             camera->camera.pixelHeight = 480;
             // Both sides give 640 / 480, about 1.333: the component falls back on its own camera.
             EXPECT_FLOAT_EQ(camera->aspect(), camera->camera.aspect());
             EXPECT_EQ(camera->View().pixelWidth, 640);
         }},
        {"an event system has no frame to hook into, its input module no input",
         [](World&, GameObject& object) {
             auto system = object.AddComponent<ui::EventSystem>();
             object.AddComponent<ui::StandaloneInputModule>();
             EXPECT_FALSE(system->IsPointerOverGameObject());
         }},
        {"an effect plays on the world's clock",
         [](World& world, GameObject& object) {
             auto effect = object.AddComponent<ui::ParticleEffect>();
             effect->Play();
             // Runs starts and an update inside the row, so the check sees the effect after a
             // tick; the loop then runs both again.
             world.RunStarts();
             world.RunUpdates();
             EXPECT_TRUE(effect->isPlaying());
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The scheduler refers to the clock and the world to the scheduler, so they are built in
        // this order and destroyed in reverse. New ones for each row keep the rows apart.
        Clock clock;
        RoutineScheduler routines{clock};
        World world{routines};
        EXPECT_EQ(world.screen(), nullptr);
        EXPECT_EQ(world.audio(), nullptr);
        const auto object = world.CreateGameObject("Lonely");
        // Added before the row runs, so the UI components find a RectTransform on their object.
        object->AddComponent<ui::RectTransform>();
        test.run(world, *object);
        world.RunStarts();
        world.RunUpdates();
        world.RunLateUpdates();
        world.ProcessDestroys();
    }
}

}  // namespace
}  // namespace platform
