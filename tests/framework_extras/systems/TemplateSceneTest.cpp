// The authored template scene booted headless on top of the server layer's container: its installers bind
// the template systems in the scene's own container and its task graph rebuilds the registries.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/json/IJsonSystemJson.h"
#include "core/kernel/TaskManager.h"
#include "core/messaging/MessageBus.h"
#include "core/wiring/KernelComponents.h"
#include "core/wiring/MvcComponents.h"
#include "core/wiring/UiFrameworkComponents.h"
#include "data/ServerLayerRig.h"
#include "framework_extras/ranking/IRankingController.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "framework_extras/systems/BuildingsEventsDispatcher.h"
#include "framework_extras/systems/ChestSystem.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/systems/ItemSystem.h"
#include "framework_extras/systems/QuestsSystem.h"
#include "framework_extras/systems/SeasonSystem.h"
#include "framework_extras/systems/TaskInitWarehouses.h"
#include "framework_extras/wiring/SalesComponents.h"
#include "framework_extras/wiring/TemplateSystemsComponents.h"
#include "framework_extras/wiring/TemplateUiComponents.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/UiComponents.h"

namespace framework_extras::systems {
namespace {

using namespace data::records::templates;

// The game data a small player reads: a sword in a bag carried by a hero the player owns.
constexpr const char* kStaticData = R"({
  "items": { "sword": { "id": "sword" } },
  "inventories": { "bag": { "id": "bag", "size": [2] } },
  "characters": { "hero": { "id": "hero", "hp_curve": "hp", "hp": [10, 20] } },
  "leveling": { "hp": { "id": "hp", "curve": [0, 1] } }
})";
// The ids form a chain: player p1 owns character c1, which carries bag1, whose slot 0 holds item
// i1. Each link can only be resolved if the registry it points into has been rebuilt already, and
// the checks at the end of the test depend on that.
constexpr const char* kPlayerDocument = R"({
  "items": { "i1": { "id": "i1", "templateId": "sword" } },
  "inventories": { "bag1": { "id": "bag1", "templateId": "bag", "slots": [{ "position": 0, "itemId": "i1" }] } },
  "characters": { "c1": { "id": "c1", "templateId": "hero", "inventories": ["bag1"] } },
  "players": { "p1": { "ownedCharactersId": ["c1"] } }
})";

// Goes through a whole boot: fill the game data, register the component types, load the scene, run
// its tasks and then inspect the registries. The order matters, because the scene is built from
// the registered types and the rebuild reads the data.
TEST(TemplateScene, BootsHeadlessBindsEverySystemAndRebuildsTheRegistriesFromThePlayer) {
    platform::LogCapture log;
    // The application's bus, which the boot scene binds.
    servertest::ServerLayerRig rig(servertest::ServerLayerRig::Options{
        true, false, [](platform::DiContainer& c) {
            c.Bind<core::messaging::IMessageBus>().FromInstance(std::shared_ptr<core::messaging::IMessageBus>(
                std::make_shared<core::messaging::MessageBus>()));
        }});
    // Both documents are loaded before the scene, so the rebuild task finds them when it runs. A
    // failed parse ends the test here and does not show up later as an empty registry.
    ASSERT_TRUE(rig.json->PopulateObject(kStaticData, *rig.StaticData()));
    ASSERT_TRUE(rig.json->PopulateObject(kPlayerDocument, *rig.DynamicData()));

    auto& scenes = rig.engine.scenes();
    // The component types have to be known before LoadScene, which creates the scene's objects
    // from them.
    core::wiring::RegisterKernelComponents(scenes.componentRegistry());
    wiring::RegisterTemplateSystemsComponents(scenes.componentRegistry());
    wiring::RegisterSalesComponents(scenes.componentRegistry());
    // The template screens the scene also holds.
    platform::wiring::RegisterUiComponents(scenes.componentRegistry());
    core::wiring::RegisterUiFrameworkComponents(scenes.componentRegistry());
    core::wiring::RegisterMvcComponents(scenes.componentRegistry());
    wiring::RegisterTemplateUiComponents(scenes.componentRegistry());
    // Set before loading, so that the scene's own container can be built on top of the
    // application's.
    scenes.SetApplicationContainer(rig.container);
    scenes.RegisterScene("Template");
    const auto scene = scenes.LoadScene("Template", platform::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->container(), nullptr);
    // Taken as a reference only after the checks that the scene and its container exist.
    auto& c = *scene->container();
    // TryResolve combined with EXPECT lets the test go on after a missing binding, so a single run
    // reports all the systems that are absent.
    EXPECT_TRUE(c.TryResolve<ItemSystem>());
    EXPECT_TRUE(c.TryResolve<ChestSystem>());
    EXPECT_TRUE(c.TryResolve<BuildingSystem>());
    EXPECT_TRUE(c.TryResolve<BuildingsEventsDispatcher>());
    EXPECT_TRUE(c.TryResolve<QuestsSystem>());
    EXPECT_TRUE(c.TryResolve<SeasonSystem>());
    EXPECT_TRUE(c.TryResolve<FriendsSystem>());
    EXPECT_TRUE(c.TryResolve<CoreInBoxSystem>());
    EXPECT_TRUE(c.TryResolve<ranking::IRankingController>());
    EXPECT_FALSE(rig.container->TryResolve<ItemSystem>()) << "the systems live in the scene's container";

    const auto graph = rig.engine.world().Find("TemplateTasks");
    ASSERT_TRUE(graph);
    const auto manager = graph->GetComponent<core::kernel::TaskManager>();
    const auto task =
        rig.engine.world().Find("TemplateTasks/TaskInitWarehouses")->GetComponent<TaskInitWarehouses>();
    ASSERT_TRUE(manager && task);
    // Starting the tasks does not finish them; they advance as the engine steps.
    manager->StartTasks();
    // Ends as soon as the boot is complete. The cap of 200 steps, 3.2 seconds of simulated time,
    // turns a task that never finishes into a failed check below and not an endless loop.
    for (int i = 0; i < 200 && !manager->bootCompleted(); ++i) rig.engine.Step(0.016f);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(manager->bootCompleted());

    // The registries are resolved from the scene's container, where the installers bound them, and
    // looked up by record id, not by template id.
    const auto item = c.Resolve<data::gamedata::IWarehouse<Item>>()->Find(std::optional<std::string>("i1"));
    const auto inventory = c.Resolve<data::gamedata::IWarehouse<data::template_runtime::Inventory>>()->Find(
        std::optional<std::string>("bag1"));
    const auto character = c.Resolve<data::gamedata::IWarehouse<data::template_runtime::Character>>()->Find(
        std::optional<std::string>("c1"));
    const auto player = c.Resolve<data::gamedata::IWarehouse<data::template_runtime::Player>>()->Find(
        std::optional<std::string>("p1"));
    // The checks below dereference these pointers, so a missing entry has to stop the test here.
    ASSERT_TRUE(item && inventory && character && player);
    // Compares the objects and not just their ids: the slot must hold the instance found in the
    // item registry. Rebuilding inventories before items would leave nothing to link.
    EXPECT_EQ(inventory->GetItemBySlotPosition(0), item) << "items before inventories";
    EXPECT_EQ(character->GetInventoryByTemplate("bag"), inventory) << "inventories before characters";
    // Asserted first because the next check reads element 0.
    ASSERT_EQ(player->OwnedCharacters.size(), 1u);
    EXPECT_EQ(player->OwnedCharacters[0], character) << "characters before players";
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    // Stricter than the error count above: warnings fail the test too, and each message is
    // printed. The capture was created at the top of the test, so loading the data and the scene
    // is covered as well as the tasks.
    for (const auto& entry : log.Entries()) {
        if (entry.type != platform::LogType::Info) ADD_FAILURE() << entry.message;
    }
}

}  // namespace
}  // namespace framework_extras::systems
