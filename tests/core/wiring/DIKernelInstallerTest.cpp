/*
 * Checks what the kernel installer puts into a container when its fields are complete, when the
 * notification component is unsuitable, and when nothing is set. InstallBindings is called
 * directly on a container that is not finalized, and results are read with TryResolve, which gives
 * null for an absent binding. A log capture is created before each installation so that reported
 * errors can be checked too.
 */
#include <gtest/gtest.h>

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/RestartManager.h"
#include "core/wiring/DIKernelInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

// A component of a higher layer that binds itself when the kernel installer reaches it.
struct SelfBinding : platform::Cloneable<SelfBinding>, platform::Installer {
    // Binds a reference to this very component, which lets the installer expose it without knowing
    // its concrete type.
    void InstallBindings(platform::DiContainer& container) override {
        container.Bind<SelfBinding>().FromInstance(platform::RefTo<SelfBinding>(*this));
    }
};

TEST(DIKernelInstallerTest, BindsTheGivenInstancesAndTheContainerItself) {
    platform::Engine engine;
    const auto object = engine.world().CreateGameObject("Kernel");
    const auto installer = object->AddComponent<wiring::DIKernelInstaller>();
    const auto kernel = object->AddComponent<Kernel>();
    const auto restart = object->AddComponent<RestartManager>();
    const auto notifications = object->AddComponent<SelfBinding>();
    installer->kernel = kernel;
    installer->restartManager = restart;
    installer->notificationApi = notifications;
    installer->settings = std::make_shared<KernelSettings>();
    installer->gameSettings = std::make_shared<GameSettings>();

    platform::LogCapture capture;
    platform::DiContainer container;
    installer->InstallBindings(container);
    // The container is bound as a handle under a fixed id. Comparing addresses proves that the
    // handle leads to this container and not to another one.
    EXPECT_EQ(container.TryResolve<platform::ContainerHandle>(wiring::DIKernelInstaller::kMainContainerId)
                  ->Get()
                  .get(),
              &container);
    EXPECT_EQ(container.TryResolve<Kernel>(), kernel);
    // Comparing with the installer's own pointers shows that the given settings are bound, not the
    // defaults used when they are missing.
    EXPECT_EQ(container.TryResolve<KernelSettings>(), installer->settings);
    EXPECT_EQ(container.TryResolve<GameSettings>(), installer->gameSettings);
    EXPECT_EQ(container.TryResolve<RestartManager>(), restart);
    EXPECT_EQ(container.TryResolve<SelfBinding>(), notifications);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
}

TEST(DIKernelInstallerTest, ANotificationComponentThatCannotBindItselfIsSkipped) {
    platform::Engine engine;
    wiring::DIKernelInstaller installer;
    installer.settings = std::make_shared<KernelSettings>();
    installer.restartManager = engine.world().CreateGameObject("Restart")->AddComponent<RestartManager>();
    // A plain Component does not implement Installer, so it has no way to bind itself.
    installer.notificationApi =
        engine.world().CreateGameObject("Notifications")->AddComponent<platform::Component>();
    platform::LogCapture capture;
    platform::DiContainer container;
    installer.InstallBindings(container);
    // Searches the log for the field's name instead of counting errors, because kernel and
    // gameSettings are unset here as well and may add messages.
    EXPECT_TRUE(capture.ContainsSubstring("notificationApi"));
}

TEST(DIKernelInstallerTest, MissingSettingsBindDefaultsWithAnError) {
    platform::LogCapture capture;
    wiring::DIKernelInstaller installer;
    platform::DiContainer container;
    installer.InstallBindings(container);
    EXPECT_NE(container.TryResolve<KernelSettings>(), nullptr);
    EXPECT_NE(container.TryResolve<GameSettings>(), nullptr);
    EXPECT_EQ(container.TryResolve<Kernel>(), nullptr);
    EXPECT_EQ(container.TryResolve<RestartManager>(), nullptr);
    // Five fields are empty but three errors are expected, so not every missing field counts as an
    // error. Changing how one of them is reported changes this number.
    EXPECT_EQ(capture.Count(platform::LogType::Error), 3);
}

}  // namespace
}  // namespace core::kernel
