// The small start-up tasks of the splash family that live in the kernel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/kernel/TaskInitControllers.h"
#include "core/kernel/TaskInitRegionChat.h"
#include "core/mvc/MvcFixtures.h"
#include "core/mvc/PooledByTypeController.h"
#include "core/pools/ObjectPool.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/World.h"

namespace core::kernel {
namespace {

TEST(TaskInitControllers, InitialisesThePooledControllerOncePerRun) {
    platform::Engine engine;
    const auto controller =
        engine.world().CreateGameObject("ByType")->AddComponent<mvc::PooledByTypeController>();
    const auto poolObject = engine.world().CreateGameObject("Clients");
    const auto pool = poolObject->AddComponent<pools::ObjectPool>().Get();
    const auto blueprint = platform::GameObject::CreateDetached("Client");
    blueprint->AddComponent<mvc::testing::ClientView>();
    pool->blueprint = blueprint;
    pool->initialElements = 2;
    // The entry points at a pooled controller on the same object as the ObjectPool, so
    // initialising through the list must fill that pool.
    controller->Pools.push_back({"Client", poolObject->AddComponent<mvc::GenericPooledController>()});

    platform::DiContainer container;
    container.Bind<mvc::PooledByTypeController>().FromInstance(controller);
    const auto task =
        engine.world().CreateGameObject("TaskInitControllers")->AddComponent<TaskInitControllers>();
    // Inject comes before the start, since the task gets its controller from the container.
    container.Inject(task);

    // Called directly with no dependencies set, so the task runs to completion inside this call
    // and no frame is stepped.
    task->WaitDependencies();
    EXPECT_TRUE(task->IsCompleted());
    // The task sets this itself, so a later start completes without doing the work again.
    EXPECT_TRUE(task->dontRunAgain);
    EXPECT_TRUE(pool->IsInitialized());
    EXPECT_EQ(pool->pooledElements.size(), 2u);
}

TEST(TaskInitControllers, CompletesWithoutAController) {
    platform::Engine engine;
    platform::DiContainer container;
    // Nothing is bound in the container, yet both tasks must complete, or a boot that waits for
    // them would never end. The common Task reference lets two types share the loop.
    for (const auto& task : std::vector<platform::Ref<Task>>{
             engine.world().CreateGameObject("Init")->AddComponent<TaskInitControllers>(),
             engine.world().CreateGameObject("Chat")->AddComponent<TaskInitRegionChat>()}) {
        container.Inject(task);
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted()) << task->TypeName();
    }
}

}  // namespace
}  // namespace core::kernel
