/*
 * Starting the task puts a scene's container into the InjectionSystem slot and completes the task
 * in the same call. With sceneContext unset the task takes its own scene, and a scene without a
 * container empties the slot. The slot does not own what it holds, so whoever created the
 * container decides how long it stays reachable.
 */
#include <gtest/gtest.h>

#include "core/kernel/InjectionSystem.h"
#include "core/kernel/SceneFixture.h"
#include "core/kernel/TaskSetSceneContext.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {
namespace {

TEST(TaskSetSceneContextTest, MakesTheScenesContainerCurrentAndCompletes) {
    testing::SceneFixture files;
    files.WriteScene("WithContext", {{"context", {{"installers", nlohmann::ordered_json::array()}}}});
    files.WriteScene("Plain", nlohmann::ordered_json::object());
    platform::Engine engine;
    engine.scenes().RegisterScene("WithContext");
    engine.scenes().RegisterScene("Plain");
    const auto withContext = engine.scenes().LoadScene("WithContext");
    ASSERT_NE(withContext->container(), nullptr);

    const auto task = engine.world().CreateGameObject("SetContext")->AddComponent<TaskSetSceneContext>();
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(InjectionSystem::Container(), withContext->container()) << "the task's own scene by default";

    // Loading additively keeps WithContext loaded, so the slot can only become null through the
    // task's second DoStart and not because the first container was destroyed.
    const auto plain = engine.scenes().LoadScene("Plain", platform::LoadSceneMode::Additive);
    task->sceneContext = plain;
    task->DoStart();
    EXPECT_EQ(InjectionSystem::Container(), nullptr) << "a scene without a container clears the slot";

    // The slot is filled again first, because it is already empty here and the null update would
    // otherwise prove nothing.
    InjectionSystem::SetContainer(withContext->container());
    InjectionSystem::UpdateContext(nullptr);
    EXPECT_EQ(InjectionSystem::Container(), nullptr);
}

TEST(TaskSetSceneContextTest, SlotNeverKeepsAContainerAlive) {
    auto container = std::make_shared<platform::DiContainer>();
    InjectionSystem::SetContainer(container);
    container.reset();
    EXPECT_EQ(InjectionSystem::Container(), nullptr);
}

}  // namespace
}  // namespace core::kernel
