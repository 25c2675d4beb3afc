/*
 * Populates scenes from JSON and checks that the registered component types are created, linked
 * and filled in. The first test follows the whole chain: the scene's installer binds the
 * controller, which picks a pool by type name, and the pool builds views from a blueprint. The
 * second feeds values of the wrong kind and expects errors and defaults instead of a failed load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/mvc/MvcFixtures.h"
#include "core/mvc/PooledByTypeController.h"
#include "core/wiring/MvcComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"

namespace core::mvc {
namespace {

using testing::Client;
using testing::ClientView;

TEST(MvcComponentsTest, SceneFileWiresPoolsControllersAndTheInstaller) {
    platform::Engine engine;
    // Types must be registered before Populate, which has to turn the names in the JSON into
    // components. ClientView is a test type, so it is registered separately.
    wiring::RegisterMvcComponents(engine.scenes().componentRegistry());
    engine.scenes().componentRegistry().Register<ClientView>("ClientView");
    // References by id may point ahead: the installer names "byType" and the pool entry names
    // "clients" before either is defined. Objects are referenced by path instead, as in
    // "Templates/Row". The blueprint sits under an inactive parent.
    const auto file = nlohmann::ordered_json::parse(R"({
      "context": {"installers": [{"ref": "installer"}]},
      "objects": [
        {"name": "Context", "components": [
          {"type": "DIControllerInstaller", "id": "installer",
           "fields": {"pooledByTypeController": {"ref": "byType"}}},
          {"type": "PooledByTypeController", "id": "byType",
           "fields": {"Pools": [{"Type": "Client", "Pool": {"ref": "clients"}}]}}]},
        {"name": "Clients", "components": [
          {"type": "ObjectPool", "fields": {"pooledPosition": [0, -5, 0], "initialElements": 2,
            "reparentOnFree": false, "pooledParent": {"path": "Parked"}, "blueprint": {"path": "Templates/Row"}}},
          {"type": "GenericPooledController", "id": "clients"}]},
        {"name": "Parked"},
        {"name": "Templates", "active": false, "children": [{"name": "Row", "components": [{"type": "ClientView"}]}]}
      ]})");
    const auto scene = std::make_shared<platform::Scene>("Pools", -1, "");
    platform::LogCapture log;
    platform::SceneLoader::Populate(engine.scenes(), scene, file);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    ASSERT_NE(scene->container(), nullptr);
    // Resolving from the scene's container proves that the installer listed under "context" has
    // run.
    const auto controller = scene->container()->Resolve<PooledByTypeController>();
    ASSERT_NE(controller, nullptr);
    const auto client = std::make_shared<Client>("c");
    const auto view = controller->Show("Client", client);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BaseModel(), client);

    // Follows the references made from the file: type entry, pooled controller, then the
    // ObjectPool on the same object.
    const auto pool = controller->Pools[0].Pool.Get()->Pool.Get();
    ASSERT_NE(pool, nullptr);
    // Two elements come from initialElements. The count is still 2 after Show, so showing a view
    // neither removed an element nor added one.
    EXPECT_EQ(pool->pooledElements.size(), 2u);
    EXPECT_FALSE(pool->reparentOnFree);
    const auto parked = pool->pooledParent.Get();
    ASSERT_NE(parked, nullptr);
    EXPECT_EQ(parked->name(), "Parked");
    // Both rows are under "Parked", and the second one is at the pooledPosition from the file.
    EXPECT_EQ(parked->childCount(), 2u);
    EXPECT_EQ(parked->GetChild(1)->transform().position(), (platform::Vector3{0, -5, 0}));
}

TEST(MvcComponentsTest, FieldsOfTheWrongKindKeepTheirDefaults) {
    platform::Engine engine;
    wiring::RegisterMvcComponents(engine.scenes().componentRegistry());
    // Each field is wrong in its own way: two numbers where a vector needs three, text for a
    // count, and a number for a flag. That gives the three errors expected below.
    const auto file = nlohmann::ordered_json::parse(R"({"objects": [{"name": "Pool", "components": [
        {"type": "ObjectPool", "fields": {"pooledPosition": [1, 2], "initialElements": "three",
                                          "reparentOnFree": 0}}]}]})");
    const auto scene = std::make_shared<platform::Scene>("Broken", -1, "");
    platform::LogCapture log;
    platform::SceneLoader::Populate(engine.scenes(), scene, file);
    EXPECT_EQ(log.Count(platform::LogType::Error), 3);
    // The component must exist in spite of the errors, as a bad field costs its own value and not
    // the whole object.
    const auto pool = scene->rootObjects().at(0)->GetComponent<pools::ObjectPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->initialElements, 0);
    // The default is true, so the 0 in the file was not taken as false.
    EXPECT_TRUE(pool->reparentOnFree);
    EXPECT_EQ(pool->pooledPosition, platform::Vector3{});
}

}  // namespace
}  // namespace core::mvc
