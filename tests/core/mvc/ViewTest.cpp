/*
 * Checks a view apart from any pool: how it takes a model, draws it and reports its destruction.
 * UpdateView activates the object, stores the model and calls Show; a model of a foreign type is
 * stored as null. Destroy handlers last as long as the subscription object returned for them.
 */
#include <gtest/gtest.h>

#include "core/mvc/MvcFixtures.h"
#include "core/mvc/View.h"
#include "platform/engine/Engine.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;
using testing::Employee;

TEST(ViewTest, UpdateViewActivatesKeepsAndDrawsTheModel) {
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("Row");
    auto view = object->AddComponent<ClientView>();
    // Switched off first, so that the activity seen after UpdateView can only come from that call.
    object->SetActive(false);
    const auto client = std::make_shared<Client>("c1");

    view->UpdateView(client);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(view->Model, client);
    EXPECT_EQ(view->drawn, client);
    EXPECT_EQ(view->BaseModel(), client);
    EXPECT_EQ(view->SceneObject(), object);

    view->Clean();
    EXPECT_EQ(view->Model, nullptr);
}

TEST(ViewTest, ModelsOfAnotherTypeReadAsNone) {
    // This view belongs to no game object, and UpdateView must still work on it.
    ClientView view;
    view.Model = std::make_shared<Client>("c1");
    // An Employee is not a Client, so Model turns null, yet Show still runs once and receives that
    // null.
    view.UpdateView(std::static_pointer_cast<IModel>(std::make_shared<Employee>()));
    EXPECT_EQ(view.Model, nullptr);
    EXPECT_EQ(view.shows, 1);
    view.SetBaseModel(std::make_shared<Client>("c2"));
    EXPECT_EQ(view.Model->Id(), "c2");
    view.SetBaseModel(std::make_shared<Employee>());
    EXPECT_EQ(view.Model, nullptr);
}

TEST(ViewTest, DestroyEventKeepsItsDefaultHandlerAndHandlersHearUntilTheirSubscriptionEnds) {
    ClientView view;
    EXPECT_EQ(view.DestroyHandlerCount(), 1u);
    view.RaiseDestroyEvent();  // only the no-op default

    int heard = 0;
    {
        // The subscription ends with this block: the first event raises heard to 1, and the one
        // after the block leaves it there.
        const auto hook = view.AddDestroyHandler([&](View<Client>&) { ++heard; });
        view.RaiseDestroyEvent();
    }
    view.RaiseDestroyEvent();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(view.DestroyHandlerCount(), 1u);

    // The original now has two handlers, the default and this one. The copy reports one, so
    // subscriptions are not carried over by copying.
    const auto kept = view.AddDestroyHandler([](View<Client>&) {});
    const ClientView copy(view);
    EXPECT_EQ(copy.DestroyHandlerCount(), 1u);
}

}  // namespace
}  // namespace core::mvc
