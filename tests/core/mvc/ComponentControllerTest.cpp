/*
 * Checks a controller that manages a single view for a model. Show creates the view from the
 * blueprint on first use, or takes the given InitialView, and afterwards reuses that one object
 * with each new model. FreeView hides the view and parks it for the next Show, and Dispose
 * destroys it. The blueprint, parent and pooled position, or the InitialView, are set before
 * Initialize.
 */
#include <gtest/gtest.h>

#include "core/mvc/ComponentController.h"
#include "core/mvc/MvcFixtures.h"
#include "platform/engine/Engine.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;

class ComponentControllerTest : public ::testing::Test {
  protected:
    // Runs after all members are built, so the engine and the template object already exist when
    // the controller is wired up.
    ComponentControllerTest() {
        controller = engine.world()
                         .CreateGameObject("Controller")
                         ->AddComponent<ComponentController<Client, ClientView>>();
        parent = engine.world().CreateGameObject("Parent");
        controller->ViewBlueprint = templateObject->AddComponent<ClientView>();
        controller->ViewParent = parent;
        controller->SetPooledPosition({0, -10, 0});
        controller->Initialize();
    }

    platform::Engine engine;
    // Created outside the world, so the blueprint itself is not part of the scene and only views
    // made from it are.
    std::shared_ptr<platform::GameObject> templateObject = platform::GameObject::CreateDetached("ClientView");
    platform::Ref<ComponentController<Client, ClientView>> controller;
    platform::Ref<platform::GameObject> parent;
};

TEST_F(ComponentControllerTest, ShowTwiceReusesTheOneViewWithTheNewModel) {
    const auto first = std::make_shared<Client>("a");
    const auto second = std::make_shared<Client>("b");
    const auto view = controller->Show(first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->parent(), parent);
    EXPECT_EQ(controller->Show(second), view);
    EXPECT_EQ(view->Model, second);
    EXPECT_EQ(view->shows, 2);
    EXPECT_EQ(controller->View(), view);
    // One child after two calls proves that the second Show did not create another view under the
    // parent.
    EXPECT_EQ(parent->childCount(), 1u);
}

TEST_F(ComponentControllerTest, FreeViewMatchesTheVeryModelObject) {
    const auto shown = std::make_shared<Client>("same-id");
    const auto view = controller->Show(shown);
    // An equal id is not enough: the model has to be the same object as the one shown, otherwise
    // the call returns false and the view stays active.
    EXPECT_FALSE(controller->FreeView(std::static_pointer_cast<IModel>(std::make_shared<Client>("same-id"))));
    EXPECT_TRUE(view->gameObject()->activeSelf());

    // Freeing clears the model, deactivates the object, detaches it from its parent and moves it
    // to the pooled position set in the fixture.
    EXPECT_TRUE(controller->FreeView(std::static_pointer_cast<IModel>(shown)));
    EXPECT_EQ(view->Model, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->gameObject()->parent(), nullptr);
    EXPECT_EQ(view->gameObject()->transform().position(), (platform::Vector3{0, -10, 0}));
    EXPECT_EQ(controller->View(), view);  // kept for the next Show
    EXPECT_EQ(controller->Show(shown), view);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // A null model is accepted, unlike the foreign model refused above.
    EXPECT_TRUE(controller->FreeView(std::shared_ptr<IModel>()));
}

TEST_F(ComponentControllerTest, InitialViewFindAndDispose) {
    auto sceneView = engine.world().CreateGameObject("InScene")->AddComponent<ClientView>();
    auto other = engine.world()
                     .CreateGameObject("Controller2")
                     ->AddComponent<ComponentController<Client, ClientView>>();
    EXPECT_FALSE(
        other->FreeView(std::static_pointer_cast<IModel>(std::make_shared<Client>())));  // no view yet
    // This controller has no blueprint, so the view already in the scene is the only one it can
    // show.
    other->InitialView = sceneView;
    other->Initialize();
    EXPECT_EQ(other->Show(std::make_shared<Client>("x")), sceneView);
    // The predicate rejects every model and the view is returned all the same, so Find does not
    // filter here.
    EXPECT_EQ(other->Find([](const std::shared_ptr<Client>&) { return false; }), sceneView);

    // A separate handle to the same view, needed because the controller lets go of its own on
    // Dispose. It turns empty once the object is destroyed, which is checked after one engine
    // step.
    const platform::Ref<ClientView> handle(sceneView);
    other->Dispose();
    EXPECT_EQ(other->View(), nullptr);
    engine.Step(0.016f);
    EXPECT_FALSE(handle);
}

TEST_F(ComponentControllerTest, ShowUnderAParentResetsTheLocalPlacement) {
    auto holder = engine.world().CreateGameObject("Holder");
    holder->transform().SetPosition({3, 3, 3});
    // The explicit parent takes precedence over ViewParent. With local position zero the view sits
    // exactly at the holder, so its world position is (3, 3, 3).
    const auto view = controller->Show(std::make_shared<Client>("a"), holder);
    const auto& transform = view->gameObject()->transform();
    EXPECT_EQ(view->gameObject()->parent(), holder);
    EXPECT_EQ(transform.localPosition(), platform::Vector3::Zero());
    EXPECT_EQ(transform.localScale(), platform::Vector3::One());
    EXPECT_EQ(transform.position(), (platform::Vector3{3, 3, 3}));
}

}  // namespace
}  // namespace core::mvc
