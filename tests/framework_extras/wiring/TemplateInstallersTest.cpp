/*
 * Installs the template's installers on one server-layer container, then checks that the main
 * systems resolve and that the warehouse start-up task turns stored records into linked runtime
 * objects. The static and dynamic records have to be in place before the task starts, because the
 * registries are filled from them. A single log capture spans the whole test, so both the
 * container build and the task must stay quiet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "framework_extras/systems/BuildingsEventsDispatcher.h"
#include "framework_extras/systems/ChestSystem.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/systems/ItemSystem.h"
#include "framework_extras/systems/QuestsSystem.h"
#include "framework_extras/systems/SeasonSystem.h"
#include "framework_extras/systems/TaskInitWarehouses.h"
#include "framework_extras/wiring/DIRankingInstaller.h"
#include "framework_extras/wiring/DISalesInstaller.h"
#include "framework_extras/wiring/TemplateInstallers.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

using namespace data::records::templates;

// Every template installer on one container, as a template scene installs them.
void InstallTemplate(platform::DiContainer& c) {
    // The installers are locals handed over by reference, so they live until the function returns,
    // past the last Install call.
    wiring::DIWarehousesInstaller warehouses;
    wiring::DIBuildingInstaller building;
    wiring::DIBuildingsEventsDispatcher dispatcher;
    wiring::DICharacterInstaller character;
    wiring::DIChestInstaller chest;
    wiring::DIItemInstaller item;
    wiring::DIInventoryServiceInstaller inventory;
    wiring::DIPlayerInstaller player;
    wiring::DIInboxSystemInstaller inbox;
    wiring::DIFriendSystemInstaller friends;
    wiring::DIQuestsSystemInstaller quests;
    wiring::DISeasonsInstaller seasons;
    wiring::DIFactoriesInstaller factories;
    wiring::DISalesInstaller sales;
    wiring::DIRankingInstaller ranking;
    // The list type is spelled out because the addresses have different pointer types, from which
    // no common element type could be deduced.
    for (platform::Installer* installer : std::initializer_list<platform::Installer*>{
             &warehouses, &building, &dispatcher, &character, &chest, &item, &inventory, &player, &inbox,
             &friends, &quests, &seasons, &factories, &sales, &ranking}) {
        c.Install(*installer);
    }
}

TEST(TemplateInstallers, EverySystemIsBoundAndTheStartUpTaskRebuildsTheRegistries) {
    // Created before the rig, since the rig's construction builds the container and errors logged
    // there must be counted.
    platform::LogCapture log;
    servertest::ServerLayerRig rig(servertest::ServerLayerRig::Options{true, false, InstallTemplate});
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << "the container builds without errors";
    auto& c = *rig.container;
    EXPECT_TRUE(c.TryResolve<ItemSystem>());
    EXPECT_TRUE(c.TryResolve<ChestSystem>());
    EXPECT_TRUE(c.TryResolve<BuildingSystem>());
    EXPECT_TRUE(c.TryResolve<BuildingsEventsDispatcher>());
    EXPECT_TRUE(c.TryResolve<QuestsSystem>());
    EXPECT_TRUE(c.TryResolve<SeasonSystem>());
    EXPECT_TRUE(c.TryResolve<FriendsSystem>());
    EXPECT_TRUE(c.TryResolve<CoreInBoxSystem>());

    // The records form a chain: item "i1" points to template "sword", and inventory "bag1" points
    // to template "bag", whose size is 2, and holds "i1" in slot 0. The slot refers to the item by
    // id only, so the task has to resolve it.
    auto sword = std::make_shared<ItemStaticModel>();
    sword->id = "sword";
    rig.StaticData()->SetItem("sword", sword);
    auto bagDefinition = std::make_shared<InventoryStaticModel>();
    bagDefinition->id = "bag";
    bagDefinition->size = std::vector<int>{2};
    rig.StaticData()->SetInventory("bag", bagDefinition);
    auto item = std::make_shared<ItemDynamicModel>();
    item->id = "i1";
    item->templateId = "sword";
    rig.DynamicData()->SetItem("i1", item);
    auto bag = std::make_shared<InventoryDynamicModel>();
    bag->id = "bag1";
    bag->templateId = "bag";
    bag->SetSlot(0, "i1");
    rig.DynamicData()->SetInventory("bag1", bag);

    const auto task = rig.engine.world().CreateGameObject("Tasks")->AddComponent<TaskInitWarehouses>();
    // Injection comes before DoStart because the component was created through the world, not by
    // the container.
    c.Inject(task);
    task->DoStart();
    // No engine step is taken in between, so the task must complete within DoStart itself.
    EXPECT_TRUE(task->IsCompleted());
    const auto inventory = c.Resolve<data::gamedata::IWarehouse<data::template_runtime::Inventory>>()->Find(
        std::optional<std::string>("bag1"));
    ASSERT_TRUE(inventory);
    // The slot must yield the very item the item warehouse finds under "i1", not a second one
    // built from the same record.
    EXPECT_EQ(inventory->GetItemBySlotPosition(0),
              c.Resolve<data::gamedata::IWarehouse<Item>>()->Find(std::optional<std::string>("i1")));
    // Any captured message fails the test, whatever its type.
    for (const auto& m : log.Messages()) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace framework_extras::systems
