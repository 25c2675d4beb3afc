/*
 * Checks a controller that routes models to one of several pools by a type name. The fixture
 * builds two entries, each with its own pool, template and inner controller on one object. Calls
 * that name a type touch that entry alone, while calls without a type, such as FreeAll and
 * Dispose, reach across the entries.
 */
#include <gtest/gtest.h>

#include "core/mvc/MvcFixtures.h"
#include "core/mvc/PooledByTypeController.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;

class PooledByTypeControllerTest : public ::testing::Test {
  protected:
    PooledByTypeControllerTest() {
        controller = engine.world().CreateGameObject("ByType")->AddComponent<PooledByTypeController>();
        // The order fixes the indexes used below: Pools[0] is "Client" and Pools[1] is "Vip". The
        // string serves both as the object's name and as the key for lookup.
        for (const char* type : {"Client", "Vip"}) {
            auto object = engine.world().CreateGameObject(type);
            auto pool = object->AddComponent<pools::ObjectPool>();
            // The vector keeps a shared owner for each template, so the blueprints outlive this
            // loop.
            templates.push_back(platform::GameObject::CreateDetached(type));
            templates.back()->AddComponent<ClientView>();
            pool->blueprint = templates.back();
            pool->initialElements = 1;
            controller->Pools.push_back({type, object->AddComponent<GenericPooledController>()});
        }
    }

    platform::Engine engine;
    std::vector<std::shared_ptr<platform::GameObject>> templates;
    platform::Ref<PooledByTypeController> controller;
};

TEST_F(PooledByTypeControllerTest, UnknownTypeWarnsOncePerCallAndGivesNothing) {
    platform::LogCapture log;
    EXPECT_EQ(controller->Show("Stylist", std::make_shared<Client>("a")), nullptr);
    EXPECT_EQ(controller->Show("Stylist", std::make_shared<Client>("a")), nullptr);
    // The lookup is case-sensitive: "client" does not find "Client", so this call warns as well.
    EXPECT_FALSE(controller->FreeView("client", std::shared_ptr<IModel>(std::make_shared<Client>())));
    // Two Show calls and one FreeView make three warnings; a repeated type name is reported again
    // each time.
    EXPECT_EQ(log.Count(platform::LogType::Warning), 3);
    EXPECT_TRUE(log.Contains("Controller ByType does not support the type Stylist"));
}

TEST_F(PooledByTypeControllerTest, ShowsThroughThePoolOfTheType) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show("Vip", a);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SceneObject()->parent(), nullptr);
    // The pool starts with one element and this Show uses it, so the size stays at 1 instead of
    // growing.
    EXPECT_EQ(controller->Pools[1].Pool.Get()->Pool.Get()->pooledElements.size(), 1u);
    EXPECT_TRUE(controller->Pools[0].Pool.Get()->Pool.Get()->IsInitialized());  // every pool initialised

    // The model is shown by the "Vip" pool only, so a search limited to "Client" misses it and
    // leaves the view in use for the next call.
    EXPECT_FALSE(controller->FreeView("Client", std::static_pointer_cast<IModel>(a)));
    EXPECT_TRUE(controller->FreeView(std::static_pointer_cast<IModel>(a)));  // found in the second pool
    EXPECT_FALSE(view->SceneObject()->activeSelf());
}

TEST_F(PooledByTypeControllerTest, FreeViewWithoutTypeCleansEvenWherePoolsMiss) {
    const auto a = std::make_shared<Client>("a");
    const auto view = controller->Show("Vip", a);
    // Only the second pool holds this view. The miss in the first neither turns the result to
    // false nor prevents the cleaning.
    EXPECT_TRUE(controller->FreeView(view));
    EXPECT_EQ(view->BaseModel(), nullptr);

    // The same model is now in use in both pools, so FreeAll has work to do in each.
    controller->Show("Client", a);
    controller->Show("Vip", a);
    controller->FreeAll();
    for (const auto& node : controller->Pools) {
        for (const auto& element : node.Pool.Get()->Pool.Get()->pooledElements) EXPECT_FALSE(element.IsUsed);
    }
    controller->Dispose();
    for (const auto& node : controller->Pools)
        EXPECT_TRUE(node.Pool.Get()->Pool.Get()->pooledElements.empty());
}

}  // namespace
}  // namespace core::mvc
