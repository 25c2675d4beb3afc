/*
 * Checks the typed controller, which takes its views from the ObjectPool on its own object.
 * Showing a model claims a pooled view, growing the pool when none is free, and freeing hands the
 * view back. The way of freeing matters: by model the view keeps its Model, by view it is cleaned.
 * Dispose leaves the pooled objects alive, and a view that raises its destroy event drops out of
 * the pool.
 */
#include <gtest/gtest.h>

#include "core/mvc/MvcFixtures.h"
#include "core/mvc/PooledController.h"
#include "platform/engine/Engine.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;

class PooledControllerTest : public ::testing::Test {
  protected:
    PooledControllerTest() {
        auto object = engine.world().CreateGameObject("Rows");
        pool = object->AddComponent<pools::ObjectPool>();
        templateObject->AddComponent<ClientView>();
        pool->blueprint = templateObject;
        pool->initialElements = 2;
        controller = object->AddComponent<PooledController<Client, ClientView>>();
    }

    platform::Engine engine;
    std::shared_ptr<platform::GameObject> templateObject = platform::GameObject::CreateDetached("Row");
    platform::Ref<pools::ObjectPool> pool;
    platform::Ref<PooledController<Client, ClientView>> controller;
};

TEST_F(PooledControllerTest, ViewsComeFromThePoolOnTheSameObject) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show(a);
    ASSERT_NE(view, nullptr);
    // No test code calls Initialize; the first Show has caused it. The size of 2 comes from
    // initialElements, and the shown view is one of those two.
    EXPECT_TRUE(pool->IsInitialized());
    EXPECT_EQ(pool->pooledElements.size(), 2u);
    EXPECT_EQ(view->Model, a);
    const auto b = std::make_shared<Client>("b");
    controller->Show(b);
    controller->Show(std::make_shared<Client>("c"));
    // "a" and "b" use up the two initial elements, so "c" forces a third.
    EXPECT_EQ(pool->pooledElements.size(), 3u);
    EXPECT_EQ(controller->Find([&](const std::shared_ptr<Client>& m) { return m == b; })->Model, b);
    // The null check lets the predicate cope with a view that has no model; a search without a
    // match gives null.
    EXPECT_EQ(controller->Find([](const std::shared_ptr<Client>& m) { return m && m->Id() == "z"; }),
              nullptr);
}

TEST_F(PooledControllerTest, FreeViewByModelNeedsTheVeryObject) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show(a);
    // Equal ids do not match. The view must stay active, which shows that a failed call changes
    // nothing visible.
    EXPECT_FALSE(controller->FreeView(std::make_shared<Client>("a")));
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(controller->FreeView(a));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->Model, a);  // freeing by model does not clean
    // A null model is reported as success, not as a miss.
    EXPECT_TRUE(controller->FreeView(std::shared_ptr<Client>()));

    controller->Show(a);
    // Wrapping the view in a Ref to IUpdatableView selects the overload that frees by view.
    EXPECT_TRUE(controller->FreeView(platform::Ref<IUpdatableView>(view)));
    EXPECT_EQ(view->Model, nullptr);  // freeing the view cleans it
}

TEST_F(PooledControllerTest, DisposeKeepsThePooledObjects) {
    controller->Show(std::make_shared<Client>("a"));
    controller->Dispose();
    // The step gives any pending destruction the chance to happen; without it the IsAlive checks
    // below would prove little.
    engine.Step(0.016f);
    EXPECT_EQ(pool->pooledElements.size(), 2u);
    for (const auto& element : pool->pooledElements) EXPECT_TRUE(element.IsAlive());
}

TEST_F(PooledControllerTest, DestroyedViewLeavesThePool) {
    const auto view = controller->Show(std::make_shared<Client>("a"));
    controller->RegisterView(*view);
    view->RaiseDestroyEvent();
    // The pool began with two elements and loses the one whose view raised the event.
    EXPECT_EQ(pool->pooledElements.size(), 1u);
    // The one handler left is the view's built-in default, so nothing from the pooling side still
    // listens after the event.
    EXPECT_EQ(view->DestroyHandlerCount(), 1u);
}

}  // namespace
}  // namespace core::mvc
