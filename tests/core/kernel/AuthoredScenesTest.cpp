// The authored boot and game scenes under assets/: the kernel and its installers come from the boot
// scene's data, the boot graph completes and scene 1 is entered.
#include <gtest/gtest.h>

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelComponents.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {
namespace {

// Loads the scene data from the assets folder into a real engine; the fixture itself creates no
// kernel, container or task.
class AuthoredScenesTest : public ::testing::Test {
  protected:
    // Declared before the engine, so it is constructed first and destroyed last. The zero counts
    // checked in the test therefore also cover SetUp and both scene loads.
    platform::LogCapture capture;
    platform::Engine engine;

    // The component types have to be registered before a scene is loaded, because the scene data
    // refers to them by name. No scene is loaded yet.
    void SetUp() override {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        RegisterKernelComponents(engine.scenes().componentRegistry());
        engine.scenes().RegisterScene("Boot");
        engine.scenes().RegisterScene("Game");
    }

    // Gives up silently after maxFrames, by default 200 steps of 1/60 s or about 3.3 s of engine
    // time, so callers must check the condition again. It is tested before each step, so one that
    // already holds costs no frame.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine.Step(1.0f / 60.0f);
    }
};

TEST_F(AuthoredScenesTest, BootSceneBuildsTheApplicationContainerAndStartsTheKernel) {
    ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
    const auto app = engine.scenes().applicationContainer();
    ASSERT_NE(app, nullptr);
    const auto kernel = app->Resolve<Kernel>();
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(app->TryResolve<platform::ContainerHandle>("MainContainer")->Get(), app);
    EXPECT_NE(app->TryResolve<messaging::IMessageBusGlobalSubscriber>(), nullptr);
    EXPECT_NE(app->TryResolve<TaskManagerSettings>(), nullptr);
    ASSERT_NE(app->TryResolve<KernelSettings>(), nullptr);
    EXPECT_EQ(app->TryResolve<KernelSettings>()->scenes.size(), 2u);
    EXPECT_TRUE(capture.Contains("#Kernel# Starting kernel initial tasks."))
        << "the container initialised the kernel";
    ASSERT_NE(kernel->currentScene, nullptr);
    EXPECT_EQ(kernel->currentScene->sceneName, "Boot");
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);

    const auto boot = kernel->tasks.Get();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->tasks.size(), 4u);
    RunUntil([&] { return boot->bootCompleted(); });
    EXPECT_TRUE(boot->bootCompleted());
    // Half a second is about 30 frames, well inside the limit of RunUntil.
    EXPECT_GE(engine.clock().time(), 0.5f) << "the boot graph holds a half-second wait";

    // The scene's enter graph is separate from the boot graph. Waiting for it lets the change
    // below start from a settled scene.
    const auto bootEnter = kernel->currentScene->sceneController(engine)->enterTasks.Get();
    RunUntil([&] { return bootEnter->bootCompleted(); });
    ASSERT_TRUE(bootEnter->bootCompleted());

    kernel->EnterScene(1);
    // No frame is stepped after the flag drops, so the new scene's enter tasks must already be
    // complete by then.
    RunUntil([&] { return !kernel->changingMainScene; });
    EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
    EXPECT_EQ(kernel->currentScene->id, 1);
    const auto gameController = kernel->currentScene->sceneController(engine);
    ASSERT_NE(gameController, nullptr);
    EXPECT_TRUE(gameController->enterTasks.Get()->bootCompleted());
    EXPECT_NE(engine.world().Find("Kernel"), nullptr) << "the kernel survives the change";
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
    EXPECT_EQ(capture.Count(platform::LogType::Warning), 0);
}

}  // namespace
}  // namespace core::kernel
