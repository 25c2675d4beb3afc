/*
 * Checks moving, swapping, removing, improving and crafting items against a scripted server.
 * ItemRig fills the static templates, the dynamic records and two warehouses, and hands those same
 * objects to the system. An accepted operation returns 300 and changes the local data inside the
 * call; the request leaves in later frames, and a failed or disagreeing reply raises a sync error
 * on the message bus. The rig collects those errors in one list, to which tests add their callback
 * results, so the order of the two can be checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/messaging/SyncErrorEvent.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/calls/templates/CallCraftItem.h"
#include "data/calls/templates/CallImproveItem.h"
#include "data/calls/templates/CallMove.h"
#include "data/calls/templates/CallRemove.h"
#include "data/calls/templates/CallSwap.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/systems/ItemSystem.h"

namespace framework_extras::systems {
namespace {

using data::records::templates::InventoryDynamicModel;
using data::records::templates::InventoryStaticModel;
using data::records::templates::ItemDynamicModel;
using data::records::templates::ItemStaticModel;
using Item = ItemSystem::Item;
using Inventory = ItemSystem::Inventory;
namespace calls = data::calls::templates;

class TestItemWarehouse : public data::gamedata::DataWarehouse<Item> {};
class TestInventoryWarehouse : public data::gamedata::DataWarehouse<Inventory> {};

constexpr const char* kOk = R"({"result":1})";
// A failed reply; its code comes back in the event list as "sync:310".
constexpr const char* kFailed = R"({"result":2,"errorCode":310})";

// The item system over the scripted server, with the inventory factories bound. "sword" is improved and
// crafted with 2 "ore" and 1 "wood" and costs 30 "gold" to craft; the purse holds 50 gold.
struct ItemRig {
    ItemRig()
        : server(servertest::ServerLayerRig::Options{
              true, false, [](platform::DiContainer& c) {
                  c.Bind<calls::CallMove::Factory>().AsSingle().NonLazy();
                  c.Bind<calls::CallSwap::Factory>().AsSingle().NonLazy();
                  c.Bind<calls::CallRemove::Factory>().AsSingle().NonLazy();
                  c.Bind<calls::CallImproveItem::Factory>().AsSingle().NonLazy();
                  c.Bind<calls::CallCraftItem::Factory>().AsSingle().NonLazy();
              }}) {
        server.User()->id_user = "u-1";
        // Set before the user is shown and the first frame runs. It pays for one sword at 30 but
        // not for two.
        server.User()->resources["gold"] = 50;
        server.userController->Show(server.User());
        server.Frame();
        AddTemplate("sword", {"ore", "wood"}, {2, 1}, 30);
        // A template whose material is "none", in small or capital letters, cannot be improved or
        // crafted; the refusal test expects 302 for both "ore" and "wood".
        AddTemplate("ore", {"none"}, {0}, 0);
        AddTemplate("wood", {"NONE"}, {0}, 0);
        // Costs no gold, so a refused craft can only be about the ore.
        AddTemplate("shield", {"ore"}, {5}, 0);
        ItemSystem::Services services;
        services.gameStaticModel = server.StaticData();
        services.gameDynamicModel = server.DynamicData();
        services.itemWarehouse = items;
        services.inventoryWarehouse = inventories;
        services.messageBus = server.bus;
        services.serverTime = server.container->Resolve<data::server::ServerTimeController>();
        services.callFactory = server.Factory();
        services.userController = server.userController.weak().lock();
        system = std::make_shared<ItemSystem>(services);
        // Sync errors go into the same list that tests use for callback results, which makes their
        // relative order visible.
        subscription = server.bus->SubscribeToGlobalBus<core::messaging::SyncErrorEvent>(
            core::messaging::MessageHandler<core::messaging::SyncErrorEvent>(
                [this](const core::messaging::SyncErrorEvent& e) {
                    events.push_back("sync:" + std::to_string(e.ErrorCode));
                }));
    }

    // The materials and amounts are matched by position: {"ore", "wood"} with {2, 1} means 2 ore
    // and 1 wood. The category "ALL" is the same word as the slot group of the bags made by
    // AddInventory.
    void AddTemplate(const std::string& id, std::vector<std::string> materials, std::vector<int> amounts,
                     int cost) {
        auto definition = std::make_shared<ItemStaticModel>();
        definition->id = id;
        definition->type = "ITEM";
        definition->categories = std::vector<std::string>{"ALL"};
        definition->crafting_materials = std::move(materials);
        definition->crafting_amount = std::move(amounts);
        definition->crafting_currency = "gold";
        definition->crafting_cost = cost;
        server.StaticData()->SetItem(id, definition);
    }
    // The template must have been added first, since the item is built from the static entry found
    // under templateId. The record goes into the dynamic data and the item into the warehouse,
    // both under the same id.
    std::shared_ptr<Item> AddItem(const std::string& id, const std::string& templateId, int quantity) {
        auto record = std::make_shared<ItemDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->quantity = quantity;
        server.DynamicData()->SetItem(id, record);
        auto item = std::make_shared<Item>(server.StaticData()->GetItem(templateId), record);
        items->Register(id, item);
        return item;
    }
    // An inventory of four slots; `slots` lists the item ids by position ("" leaves a slot empty).
    std::shared_ptr<Inventory> AddInventory(const std::string& id, const std::vector<std::string>& slots) {
        auto definition = std::make_shared<InventoryStaticModel>();
        definition->id = "bag";
        // Positions run from 0 to 3, so position 4 is the first one outside.
        definition->size = std::vector<int>{4};
        definition->slot_groups = std::vector<std::string>{"ALL"};
        auto record = std::make_shared<InventoryDynamicModel>();
        record->id = id;
        record->templateId = "bag";
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].empty()) record->SetSlot(static_cast<int>(i), slots[i]);
        }
        server.DynamicData()->SetInventory(id, record);
        auto inventory = std::make_shared<Inventory>(definition, record);
        // The slots hold only item ids, so the inventory is given the warehouse and the dynamic
        // data before it is registered.
        inventory->UseServices(items, server.DynamicData());
        inventories->Register(id, inventory);
        return inventory;
    }
    // Reads the slot from the inventory's record; an emptied slot gives an empty string.
    static std::string At(const Inventory& inventory, int slot) {
        return inventory.Data->GetSlotByPosition(slot).itemId;
    }
    // Counts the requests that have reached the server, so a queued call shows up only after
    // frames have run.
    std::size_t Sent(const std::string& route) const { return server.SentTo(route).size(); }

    servertest::ServerLayerRig server;
    std::shared_ptr<TestItemWarehouse> items = std::make_shared<TestItemWarehouse>();
    std::shared_ptr<TestInventoryWarehouse> inventories = std::make_shared<TestInventoryWarehouse>();
    std::shared_ptr<ItemSystem> system;
    std::vector<std::string> events;
    // Declared last and so destroyed before events, the list its handler writes to.
    platform::Subscription subscription;
};

// All rows share one rig, which works only because a refusal changes nothing: a row that altered a
// slot or a stack would upset the rows after it or the checks at the end.
TEST(ItemSystem, RefusalsReturnTheirCodeAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<int(ItemSystem&, ItemRig&)> run;
        int code;
    };
    ItemRig rig;
    rig.AddItem("ore_1", "ore", 1);
    rig.AddItem("wood_1", "wood", 1);
    rig.AddItem("sword_1", "sword", 1);
    // A stack of zero that still sits in a slot. Moving it must fail on the quantity with 304 and
    // not on the slot with 512.
    rig.AddItem("empty_1", "ore", 0);
    const auto bag = rig.AddInventory("bag_1", {"sword_1", "", "empty_1"});
    // Slots 2 and 3 stay free, so a move to slot 3 cannot be refused because of its target.
    const auto resources = rig.AddInventory("res_1", {"ore_1", "wood_1"});
    // The codes tell the causes apart: 513 for an unknown inventory, 512 for an empty or outside
    // slot, 304 for a bad quantity, 313 for an unknown item, 302 for one without a recipe and 351
    // for too little of a material. The sword needs 2 ore and the shield 5, while the inventory
    // holds 1.
    const std::vector<Case> cases = {
        {"move from an unknown inventory", [](auto& s, auto&) { return s.Move("nope", 0, "bag_1", 1); }, 513},
        {"move to an unknown inventory", [](auto& s, auto&) { return s.Move("bag_1", 0, "nope", 1); }, 513},
        {"move from an empty slot", [](auto& s, auto&) { return s.Move("bag_1", 1, "res_1", 3); }, 512},
        {"move a slot outside the inventory", [](auto& s, auto&) { return s.Move("bag_1", 0, "res_1", 4); },
         512},
        {"move an item without quantity", [](auto& s, auto&) { return s.Move("bag_1", 2, "res_1", 3); }, 304},
        {"swap in an unknown inventory", [](auto& s, auto&) { return s.Swap("nope", 0, 1); }, 513},
        {"swap from an empty slot", [](auto& s, auto&) { return s.Swap("bag_1", 1, 0); }, 512},
        {"swap to a negative slot", [](auto& s, auto&) { return s.Swap("bag_1", 0, -1); }, 512},
        {"remove more than the stack", [](auto& s, auto&) { return s.Remove("bag_1", 0, 2); }, 304},
        {"remove nothing", [](auto& s, auto&) { return s.Remove("bag_1", 0, 0); }, 304},
        {"improve an unknown item", [&](auto& s, auto&) { return s.ImproveItem("nope", resources, nullptr); },
         313},
        {"improve a material", [&](auto& s, auto&) { return s.ImproveItem("ore_1", resources, nullptr); },
         302},
        {"improve with one ore short",
         [&](auto& s, auto&) { return s.ImproveItem("sword_1", resources, nullptr); }, 351},
        {"craft a shield without ore enough",
         [&](auto& s, auto&) { return s.CraftItem("shield", resources, nullptr, 1); }, 351},
        {"craft a material", [&](auto& s, auto&) { return s.CraftItem("wood", resources, nullptr, 1); }, 302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(*rig.system, rig), c.code);
    }
    // Lets a wrongly queued call leave before the routes are counted.
    rig.server.Frame(3);
    for (const char* route : {"/InventoryService/Move", "/InventoryService/Swap", "/InventoryService/Remove",
                              "/ItemService/ImproveItem", "Item/Craft"}) {
        EXPECT_EQ(rig.Sent(route), 0u) << route;
    }
    EXPECT_EQ(ItemRig::At(*bag, 0), "sword_1");
    EXPECT_EQ(ItemRig::At(*resources, 0), "ore_1");
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("ore_1"))->Quantity(), 1);
    EXPECT_EQ(rig.server.DynamicData()->GetItem("sword_1")->level, 0);
    // The four are the ones added at the top of this test.
    EXPECT_EQ(rig.server.DynamicData()->Items().size(), 4u) << "a refused craft creates no item";
}

// With the same inventory on both ends MoveOrSwap sends a swap; with two different ones it sends a
// move. The quantities are checked because two ore stacks meet in one chest and must stay 3 and 4,
// not merge into 7.
TEST(ItemSystem, MoveOrSwapPicksItsCallAndAMoveNeverStacksTwice) {
    ItemRig rig;
    rig.AddItem("ore_a", "ore", 3);
    rig.AddItem("ore_b", "ore", 4);
    rig.AddItem("wood_1", "wood", 1);
    const auto bag = rig.AddInventory("bag_1", {"ore_a", "wood_1"});
    const auto chest = rig.AddInventory("chest_1", {"", "ore_b"});

    rig.server.Reply("/InventoryService/Swap", kOk);
    EXPECT_EQ(rig.system->MoveOrSwap("bag_1", 1, "bag_1", 3), 300);
    // Read before any frame runs, so the slots have already changed while the request is still
    // waiting.
    EXPECT_EQ(ItemRig::At(*bag, 1), "");
    EXPECT_EQ(ItemRig::At(*bag, 3), "wood_1");
    rig.server.FramesUntil([&] { return rig.Sent("/InventoryService/Swap") > 0; });
    const auto swap = rig.server.ParametersSentTo("/InventoryService/Swap").at(0);
    EXPECT_EQ(swap["dynamicInventoryId"], "bag_1");
    // Slot numbers travel as text.
    EXPECT_EQ(swap["sourceSlotId"], "1");
    EXPECT_EQ(swap["targetSlotId"], "3");
    EXPECT_TRUE(swap.contains("time"));

    // ore_a joins a chest already holding ore: the slots move, no quantity is added anywhere.
    rig.server.Reply("/InventoryService/Move", kOk);
    EXPECT_EQ(rig.system->MoveOrSwap("bag_1", 0, "chest_1", 0), 300);
    EXPECT_EQ(ItemRig::At(*bag, 0), "");
    EXPECT_EQ(ItemRig::At(*chest, 0), "ore_a");
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("ore_a"))->Quantity(), 3);
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("ore_b"))->Quantity(), 4);
    rig.server.FramesUntil([&] { return rig.Sent("/InventoryService/Move") > 0; });
    const auto move = rig.server.ParametersSentTo("/InventoryService/Move").at(0);
    EXPECT_EQ(move["targetInventoryId"], "chest_1");
    EXPECT_EQ(move["targetSlotId"], "0");
    // Gives the replies time to be compared with the local slots; a mismatch would add a sync
    // event.
    rig.server.Frame(5);
    EXPECT_TRUE(rig.events.empty()) << "the replies agree with the local slots";
}

// Removing a whole stack clears the slot and deletes the record, while removing part of one only
// lowers the quantity.
TEST(ItemSystem, RemovalsAndTheirReplyChecks) {
    ItemRig rig;
    rig.AddItem("ore_1", "ore", 5);
    rig.AddItem("wood_1", "wood", 2);
    const auto bag = rig.AddInventory("bag_1", {"ore_1", "wood_1"});

    rig.server.Reply("/InventoryService/Remove", kOk);
    EXPECT_EQ(rig.system->Remove("bag_1", 1, 2), 300) << "the whole stack";
    EXPECT_EQ(ItemRig::At(*bag, 1), "");
    EXPECT_FALSE(rig.server.DynamicData()->GetItem("wood_1"));
    // Waits until the first removal is sent before the reply for the second is scripted.
    rig.server.FramesUntil([&] { return rig.Sent("/InventoryService/Remove") == 1; });

    rig.server.Reply("/InventoryService/Remove", kOk);
    EXPECT_EQ(rig.system->Remove("bag_1", 0, 2), 300) << "part of a stack";
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("ore_1"))->Quantity(), 3);
    // The server's record says otherwise: the reply check raises the sync error with the call's code.
    rig.server.DynamicData()->GetItem("ore_1")->quantity = 4;
    rig.server.FramesUntil([&] { return !rig.events.empty(); });
    EXPECT_EQ(rig.events, std::vector<std::string>{"sync:-1"});
    const auto parameters = rig.server.ParametersSentTo("/InventoryService/Remove");
    // Index 1 is the second removal; index 0 belongs to the wood.
    EXPECT_EQ(parameters.at(1)["dynamicItemId"], "ore_1");
    EXPECT_EQ(parameters.at(1)["quantity"], "2");
}

// The level and the stacks change inside the call, before any reply: ore goes from 2 to 0 and wood
// from 3 to 2. The ore stack stays in its slot at zero, unlike in a craft.
TEST(ItemSystem, ImprovingConsumesMaterialsKeepsEmptiedSlotsAndReportsAFailureBeforeTheSyncError) {
    ItemRig rig;
    const auto sword = rig.AddItem("sword_1", "sword", 1);
    rig.AddItem("ore_1", "ore", 2);
    rig.AddItem("wood_1", "wood", 3);
    const auto resources = rig.AddInventory("res_1", {"ore_1", "wood_1"});
    rig.server.Reply("/ItemService/ImproveItem", kFailed);
    EXPECT_EQ(rig.system->ImproveItem("sword_1", resources,
                                      [&](bool ok) { rig.events.push_back(ok ? "done" : "failed"); }),
              300);
    EXPECT_EQ(rig.server.DynamicData()->GetItem("sword_1")->level, 1);
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("ore_1"))->Quantity(), 0);
    EXPECT_EQ(ItemRig::At(*resources, 0), "ore_1") << "an improvement keeps an emptied material in its slot";
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("wood_1"))->Quantity(), 2);
    rig.server.FramesUntil([&] { return rig.events.size() == 2; });
    // For an improvement the caller hears of the failure first and the sync error follows. A
    // failed craft does it the other way round.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"failed", "sync:310"}));
    EXPECT_EQ(rig.server.ParametersSentTo("/ItemService/ImproveItem").at(0)["Id"], "sword_1");
}

TEST(ItemSystem, CraftingChecksTheCurrencyFirstThenPaysConsumesAndStoresTheNewItem) {
    ItemRig rig;
    rig.AddItem("ore_1", "ore", 2);
    rig.AddItem("wood_1", "wood", 5);
    const auto resources = rig.AddInventory("res_1", {"ore_1", "wood_1"});

    // One gold short of the price of 30. The materials are all present, so 353 can only mean the
    // currency.
    rig.server.User()->resources["gold"] = 29;
    EXPECT_EQ(rig.system->CraftItem("sword", resources, nullptr, 1), 353);
    rig.server.User()->resources["gold"] = 50;
    // Holds no ore stack at all, which gives 352; a stack that is merely too small gives 351. It
    // lists the same "wood_1" as the first inventory.
    const auto bare = rig.AddInventory("bare_1", {"wood_1"});
    EXPECT_EQ(rig.system->CraftItem("sword", bare, nullptr, 1), 352);
    EXPECT_EQ(rig.server.User()->resources["gold"].Value(), 50) << "a refused craft keeps the currency";
    // Only the ore and the wood added above.
    EXPECT_EQ(rig.server.DynamicData()->Items().size(), 2u) << "and creates no item";

    rig.server.Reply("Item/Craft", kFailed);
    // The quantity is 3, yet the price and the materials are taken once: 50 - 30 leaves 20 gold, 2
    // - 2 leaves no ore and 5 - 1 leaves 4 wood.
    EXPECT_EQ(rig.system->CraftItem(
                  "sword", resources, [&](bool ok) { rig.events.push_back(ok ? "done" : "failed"); }, 3),
              300);
    EXPECT_EQ(rig.server.User()->resources["gold"].Value(), 20);
    EXPECT_FALSE(resources->Contains("ore_1")) << "a craft drops a material that reaches 0";
    EXPECT_EQ(rig.items->Find(std::optional<std::string>("wood_1"))->Quantity(), 4);
    // Found through its template because the new item's id is not known in advance; the request
    // must later carry that same id.
    const auto crafted = resources->GetitemByTemplate("sword");
    // Stops the test here, since the lines below use the pointer.
    ASSERT_TRUE(crafted);
    EXPECT_EQ(crafted->Quantity(), 1) << "the sent quantity is not applied locally";
    EXPECT_TRUE(rig.server.DynamicData()->GetItem(crafted->Id()));
    rig.server.FramesUntil([&] { return rig.events.size() == 2; });
    // The sync error comes before the caller's result here, the reverse of an improvement, so code
    // that handles both must not rely on one order.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"sync:310", "failed"}));
    const auto sent = rig.server.ParametersSentTo("Item/Craft").at(0);
    EXPECT_EQ(sent["item"], "sword");
    // The server is told the id under which the item was already stored locally, so both sides
    // name the same item.
    EXPECT_EQ(sent["dynamic_id"], crafted->Id());
    EXPECT_EQ(sent["craft_inventory"], "res_1");
    // Sent as a number, while a removal sends its quantity as text.
    EXPECT_EQ(sent["quantity"], 3);
}

}  // namespace
}  // namespace framework_extras::systems
