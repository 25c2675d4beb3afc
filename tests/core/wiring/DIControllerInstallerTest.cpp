/*
 * Checks that the installer binds the controller assigned to it, and that without one it logs an
 * error and binds nothing.
 */
#include <gtest/gtest.h>

#include "core/wiring/DIControllerInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace core::mvc {
namespace {

TEST(DIControllerInstallerTest, BindsTheControllerSetOnIt) {
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("Installers");
    auto installer = object->AddComponent<wiring::DIControllerInstaller>();
    auto controller = object->AddComponent<PooledByTypeController>();
    // The installer is given its controller before Install runs, since the binding is made from
    // this field.
    installer->pooledByTypeController = controller;

    platform::DiContainer container;
    container.Install(*installer);
    container.Finalize();
    // The same component must come back, not a second controller created by the container.
    EXPECT_EQ(container.Resolve<PooledByTypeController>(), controller);
}

TEST(DIControllerInstallerTest, MissingControllerIsReportedAndBindsNothing) {
    // Left without a controller on purpose. Install must survive this, and the single error is how
    // the missing assignment shows.
    wiring::DIControllerInstaller installer;
    platform::DiContainer container;
    platform::LogCapture log;
    container.Install(installer);
    EXPECT_FALSE(container.HasBinding<PooledByTypeController>());
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace core::mvc
