/*
 * Runs the untyped pooled controller in a live engine, with the pool and the controller on one
 * object and a ClientView template to clone from. The tests show models, release them by model, by
 * view or all together, and read the result from the view's BaseModel and its object's activity.
 * Releasing by model only deactivates the object, while FreeAll also clears the model of views
 * still in use.
 */
#include <gtest/gtest.h>

#include "core/mvc/GenericPooledController.h"
#include "core/mvc/MvcFixtures.h"
#include "platform/engine/Engine.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;

class GenericPooledControllerTest : public ::testing::Test {
  protected:
    GenericPooledControllerTest() {
        // Default member initialisers run before this body, so templateObject already exists here
        // although it is declared further down.
        auto object = engine.world().CreateGameObject("Markers");
        pool = object->AddComponent<pools::ObjectPool>();
        templateObject->AddComponent<ClientView>();
        pool->blueprint = templateObject;
        controller = object->AddComponent<GenericPooledController>();
    }

    platform::Engine engine;
    std::shared_ptr<platform::GameObject> templateObject = platform::GameObject::CreateDetached("Marker");
    platform::Ref<pools::ObjectPool> pool;
    platform::Ref<GenericPooledController> controller;
};

TEST_F(GenericPooledControllerTest, ShowUpdatesAnUntypedView) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show(a);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BaseModel(), a);
    EXPECT_EQ(dynamic_cast<ClientView*>(view.Get())->shows, 1);
    // The fixture never hands the controller a pool, so after Show it must hold the one found on
    // its own object.
    EXPECT_EQ(controller->Pool.Get(), pool);
}

TEST_F(GenericPooledControllerTest, FreeByModelNeedsTheVeryObjectAndFreeAllCleans) {
    const auto a = std::make_shared<Client>("a");
    const auto b = std::make_shared<Client>("b");
    const auto viewA = controller->Show(a);
    const auto viewB = controller->Show(b);
    // Matching is by identity: a second Client with the id "a" is another object, so nothing is
    // freed. The cast to IModel selects the overload that takes a model.
    EXPECT_FALSE(controller->FreeView(std::static_pointer_cast<IModel>(std::make_shared<Client>("a"))));
    EXPECT_TRUE(controller->FreeView(std::static_pointer_cast<IModel>(a)));
    EXPECT_FALSE(viewA->SceneObject()->activeSelf());
    // An empty view reference counts as success, unlike an unknown model.
    EXPECT_TRUE(controller->FreeView(platform::Ref<IUpdatableView>()));

    controller->FreeAll();
    EXPECT_EQ(viewB->BaseModel(), nullptr);
    EXPECT_FALSE(viewB->SceneObject()->activeSelf());
    EXPECT_EQ(viewA->BaseModel(), a);  // was already free: not cleaned again
}

TEST_F(GenericPooledControllerTest, FindLooksOnlyAtViewsInUse) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show(a);
    controller->Show(std::make_shared<Client>("b"));
    const auto byModel =
        controller->Find<Client, ClientView>([&](const std::shared_ptr<Client>& m) { return m == a; });
    EXPECT_EQ(byModel, view);
    controller->FreeView(view);
    // The same search that succeeded now gives null, because freeing the view took it out of use.
    EXPECT_EQ(
        (controller->Find<Client, ClientView>([&](const std::shared_ptr<Client>& m) { return m == a; })),
        nullptr);
    // This overload tests the game object instead of the model; the view of "b" is still shown, so
    // one active object remains.
    EXPECT_NE(controller->Find([](const platform::GameObject& o) { return o.activeSelf(); }), nullptr);
}

TEST_F(GenericPooledControllerTest, DisposeDestroysThePooledObjects) {
    const platform::Ref<IUpdatableView> view(controller->Show(std::make_shared<Client>("a")));
    controller->Dispose();
    // The list empties at once, but the view is checked only after an engine step has carried out
    // the destruction.
    EXPECT_TRUE(pool->pooledElements.empty());
    engine.Step(0.016f);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace core::mvc
