// The inventory screen over the item system and the scripted server: tiles dragged between slots, onto the
// removal area and elsewhere with the mouse, as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "data/calls/templates/CallMove.h"
#include "data/calls/templates/CallRemove.h"
#include "data/calls/templates/CallSwap.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "data/records/templates/InventoryStaticModel.h"
#include "data/records/templates/ItemDynamicModel.h"
#include "data/records/templates/ItemStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/systems/ItemSystem.h"
#include "framework_extras/template_ui/EngineUi.h"
#include "framework_extras/template_ui/InventoryMenu.h"
#include "platform/ui/LayoutGroup.h"

namespace framework_extras::template_ui {
namespace {

using data::records::templates::InventoryDynamicModel;
using data::records::templates::InventoryStaticModel;
using data::records::templates::Item;
using data::records::templates::ItemDynamicModel;
using data::records::templates::ItemStaticModel;
using data::template_runtime::Inventory;
using platform::Ref;
using platform::Vector2;
namespace calls = data::calls::templates;

// Plain warehouses under short names. The fixture keeps them by concrete type to register entries
// and binds them under their interfaces for the widgets and the item system.
class Items : public data::gamedata::DataWarehouse<Item> {};
class Inventories : public data::gamedata::DataWarehouse<Inventory> {};

// The body the scripted server returns for move, swap and remove, so a call that is sent succeeds.
constexpr const char* kOk = R"({"result":1})";

// The base inventory "base_1" (four slots of any kind, six from level 1): a sword in slot 0, three potions
// in slot 1 and an empty potion stack in slot 3. The equipment "equip_1": a weapon slot and a shield slot,
// both empty. Each grid is two columns of 150 x 150 slots, 10 apart, from its top-left corner.
class InventoryMenuTest : public ::testing::Test {
  public:
    // Builds the world from the bottom up: the user, the item templates, the items, the
    // inventories, the item system, and last the screen. Each stage reads what an earlier one
    // stored, so the order matters.
    void SetUp() override {
        server.User()->id_user = "u-1";
        server.userController->Show(server.User());
        server.Frame();
        AddTemplate("sword", "WEAPON");
        AddTemplate("potion", "CONSUMABLE");
        AddItem("sword_1", "sword", 1);
        AddItem("potion_1", "potion", 3);
        // A stack of quantity 0 still occupies its slot and gets a tile. The tests use it as the
        // item that may not be moved.
        AddItem("potion_2", "potion", 0);
        // The sizes are listed by level, so level 0 has 4 slots and level 1 has 6. The empty name
        // leaves slot 2 free.
        base = AddInventory("base_1", "PLAYERBASE", {4, 6}, {"ALL"}, {"sword_1", "potion_1", "", "potion_2"});
        // The groups go by slot here: slot 0 takes weapons and slot 1 takes shields. No item in
        // the fixture is a shield, so slot 1 refuses everything the tests drop on it.
        equipment = AddInventory("equip_1", "EQUIPMENT", {2}, {"WEAPON", "SHIELD"}, {});

        // The system gets its services directly and shares the two warehouses with the fixture, so
        // items registered by a helper are visible to it.
        systems::ItemSystem::Services services;
        services.gameStaticModel = server.StaticData();
        services.gameDynamicModel = server.DynamicData();
        services.itemWarehouse = items;
        services.inventoryWarehouse = inventories;
        services.serverTime = server.container->Resolve<data::server::ServerTimeController>();
        services.callFactory = server.Factory();
        services.userController = server.userController.weak().lock();
        itemSystem = std::make_shared<systems::ItemSystem>(services);
        // Bound after the container was built, the system is injected from it: its registries first.
        container->Bind<data::gamedata::IWarehouse<Item>>().FromInstance(
            std::shared_ptr<data::gamedata::IWarehouse<Item>>(items));
        container->Bind<data::gamedata::IWarehouse<Inventory>>().FromInstance(
            std::shared_ptr<data::gamedata::IWarehouse<Inventory>>(inventories));
        container->Bind<systems::ItemSystem>().FromInstance(itemSystem);
        for (const char* route :
             {"/InventoryService/Move", "/InventoryService/Swap", "/InventoryService/Remove"})
            server.Reply(route, kOk);

        auto screen = ui.AddScreen("InventoryMenu");
        // The screen stays inactive until all references are set and injected, so none of its
        // widgets wakes half wired.
        screen->SetActive(false);
        auto drag = ui.AddElement(screen, "DragLayer", {0, 0, 1000, 2000}, false);
        trash = ui.AddElement(screen, "Trash", {0, 0, 1000, 300});
        trash->AddComponent<RemoveItemSlotWidget>();
        auto info = ui.AddElement(screen, "Info", {600, 400, 400, 400}, false);
        panel = info->AddComponent<ItemInfoWidget>();
        panel->nameLabel = ui.AddLabel(info, "Name");
        panel->typeLabel = ui.AddLabel(info, "Type");
        panel->categoriesLabel = ui.AddLabel(info, "Categories");
        panel->descriptionLabel = ui.AddLabel(info, "Description");

        auto slotTemplate = ui.AddElement(screen, "SlotTemplate", {0, 0, 150, 150});
        auto slot = slotTemplate->AddComponent<InventorySlotWidget>();
        auto tileTemplate = ui.AddElement(screen, "TileTemplate", {0, 0, 120, 120});
        tileTemplate->AddComponent<platform::ui::CanvasGroup>();
        auto tile = tileTemplate->AddComponent<InventoryItemWidget>();
        tile->icon = tileTemplate->GetComponent<platform::ui::Image>();
        tile->quantityLabel = ui.AddLabel(tileTemplate, "Quantity");
        // Both templates are switched off after their parts are wired. They serve as blueprints
        // for the grids and must not take part in drops or clicks themselves.
        slotTemplate->SetActive(false);
        tileTemplate->SetActive(false);

        // The base grid starts with two slots placed in the scene and needs four, while the
        // equipment grid starts with none and needs two. Between them they cover both reusing
        // placed slots and making new ones from the template.
        baseGrid = AddGrid(screen, "BaseGrid", 0, drag, slot, tile, info, 2);
        equipmentGrid = AddGrid(screen, "EquipmentGrid", 500, drag, slot, tile, info, 0);
        menu = screen->AddComponent<InventoryMenu>();
        menu->inventoryWidget = baseGrid;
        menu->equipmentWidget = equipmentGrid;
        // Passing true takes in inactive children too, which the switched-off templates need: they
        // are injected like everything else on the screen.
        for (const auto& component : screen->GetComponentsInChildren<platform::Component>(true))
            container->Inject(component);
        screen->SetActive(true);
        menu->Initialize();
        server.Frame();
    }

    // Builds one grid at the given horizontal position. Both grids share the drag layer, the
    // templates and the information panel, which is what lets a tile travel from one to the other.
    // sceneSlots is the number of slots already present before the grid first fills itself.
    Ref<InventoryWidget> AddGrid(const Ref<platform::GameObject>& screen, const std::string& name, float x,
                                 const Ref<platform::GameObject>& drag, const Ref<InventorySlotWidget>& slot,
                                 const Ref<InventoryItemWidget>& tile, const Ref<platform::GameObject>& info,
                                 int sceneSlots) {
        auto object = ui.AddElement(screen, name, {x, 1200, 400, 800}, false);
        auto slots = ui.AddElement(object, "Slots", {0, 0, 400, 800}, false);
        auto layout = slots->AddComponent<platform::ui::LayoutGroup>();
        layout->columns = 2;
        // Two columns of 150 with a gap of 10 take 310 of the 400 available, so the grids at 0 and
        // 500 never overlap.
        layout->cellSize = {150, 150};
        layout->spacing = {10, 10};
        for (int i = 0; i < sceneSlots; ++i) {
            // The placed slots all start with the same rectangle; the layout group spreads them
            // out.
            auto placed = ui.AddElement(slots, "Slot" + std::to_string(i), {0, 0, 150, 150});
            placed->AddComponent<InventorySlotWidget>();
        }
        auto grid = object->AddComponent<InventoryWidget>();
        grid->draggingItemTransform = drag->GetComponent<platform::ui::RectTransform>();
        grid->slotsContainer = slots;
        grid->slotBlueprint = slot;
        grid->itemBlueprint = tile;
        grid->itemInfoWidget = info->GetComponent<ItemInfoWidget>();
        return grid;
    }

    // The description key is built from the id, so "sword" gets "sword_DESCRIPTION", the text the
    // information panel is expected to show.
    void AddTemplate(const std::string& id, const std::string& category) {
        auto definition = std::make_shared<ItemStaticModel>();
        definition->id = id;
        definition->type = "ITEM";
        definition->categories = std::vector<std::string>{category};
        definition->definition_key = id + "_DESCRIPTION";
        server.StaticData()->SetItem(id, definition);
    }
    // The template must have been added before, because it is looked up here. The same record goes
    // to the dynamic data and to the item, so both see one quantity.
    void AddItem(const std::string& id, const std::string& templateId, int quantity) {
        auto record = std::make_shared<ItemDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        record->quantity = quantity;
        server.DynamicData()->SetItem(id, record);
        items->Register(id, std::make_shared<Item>(server.StaticData()->GetItem(templateId), record));
    }
    // The inventory is built on the very definition and record created here, so a test can change
    // the level or the sizes through it and then refresh the grid.
    std::shared_ptr<Inventory> AddInventory(const std::string& id, const std::string& templateId,
                                            std::vector<int> sizes, std::vector<std::string> groups,
                                            const std::vector<std::string>& slots) {
        auto definition = std::make_shared<InventoryStaticModel>();
        definition->id = templateId;
        definition->size = std::move(sizes);
        definition->slot_groups = std::move(groups);
        auto record = std::make_shared<InventoryDynamicModel>();
        record->id = id;
        record->templateId = templateId;
        // The slot list may be shorter than the inventory: positions with an empty name or beyond
        // the list are left unset, and an empty list gives an empty inventory.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].empty()) record->SetSlot(static_cast<int>(i), slots[i]);
        }
        server.DynamicData()->SetInventory(id, record);
        auto inventory = std::make_shared<Inventory>(definition, record);
        // The inventory gets its item warehouse and the dynamic data before it is registered, so
        // nothing can find it there without them.
        inventory->UseServices(items, server.DynamicData());
        inventories->Register(id, inventory);
        return inventory;
    }

    static Vector2 CentreOf(const Ref<platform::GameObject>& object) {
        return object->GetComponent<platform::ui::RectTransform>()->worldRect().center();
    }
    // Uses at(), so an index beyond the grid throws instead of reading past the end.
    Ref<InventorySlotWidget> SlotOf(const Ref<InventoryWidget>& grid, int index) const {
        return grid->slotWidgets().at(index);
    }
    // Gives an empty reference when the slot holds no tile, which the tests use to check that a
    // slot is free.
    Ref<InventoryItemWidget> TileAt(const Ref<InventoryWidget>& grid, int index) const {
        return SlotOf(grid, index)->itemWidget();
    }
    // Presses at `from`, drags in small steps to `to` and lets go, with the given mouse button.
    void Drag(Vector2 from, Vector2 to, int button = 0) {
        auto& input = server.engine.input();
        input.MoveMouse(from);
        input.PressMouseButton(button);
        // The press gets a frame of its own before the mouse moves, so it lands on whatever lies
        // at the starting point.
        server.engine.Step(0.016f);
        for (int i = 1; i <= 8; ++i) {
            // Moves an eighth of the way each frame. From x 75 to x 575 that is 62.5 a step, and
            // at i = 8 the mouse is exactly at the target before the button is let go.
            input.MoveMouse(from + (to - from) * (i / 8.0f));
            server.engine.Step(0.016f);
        }
        input.ReleaseMouseButton(button);
        server.engine.Step(0.016f);
        // The drop may have sent a call; these frames let the scripted reply arrive and be applied
        // before the test looks at the result.
        server.Frame(3);
    }
    void DragTile(const Ref<InventoryItemWidget>& tile, Vector2 to) {
        Drag(CentreOf(tile->gameObject()), to);
    }
    // Reads the inventory's record and not the widgets, so a test can check the data and the
    // screen separately. A free slot gives an empty string.
    std::string At(const Inventory& inventory, int slot) const {
        return inventory.Data->GetSlotByPosition(slot).itemId;
    }
    std::size_t Sent(const std::string& route) const { return server.SentTo(route).size(); }

    // Declared first because the members below are built from its engine and its container. The
    // factories for the three item calls are bound through the options, while the rest is bound in
    // SetUp.
    servertest::ServerLayerRig server{
        servertest::ServerLayerRig::Options{true, false, [](platform::DiContainer& c) {
                                                c.Bind<calls::CallMove::Factory>().AsSingle().NonLazy();
                                                c.Bind<calls::CallSwap::Factory>().AsSingle().NonLazy();
                                                c.Bind<calls::CallRemove::Factory>().AsSingle().NonLazy();
                                            }}};
    test::EngineUi ui{server.engine};
    std::shared_ptr<platform::DiContainer> container = server.container;
    std::shared_ptr<Items> items = std::make_shared<Items>();
    std::shared_ptr<Inventories> inventories = std::make_shared<Inventories>();
    std::shared_ptr<systems::ItemSystem> itemSystem;
    std::shared_ptr<Inventory> base, equipment;
    // Kept so that tests can aim drops at the removal area.
    Ref<platform::GameObject> trash;
    Ref<ItemInfoWidget> panel;
    Ref<InventoryWidget> baseGrid, equipmentGrid;
    Ref<InventoryMenu> menu;
};

// Checks slots, tiles and their links in both directions: the slot knows its tile, the tile knows
// its slot, and the tile's object is a child of the slot's object.
TEST_F(InventoryMenuTest, EachGridShowsItsInventoryAsSlotsWithQuantityTiles) {
    ASSERT_EQ(baseGrid->slotWidgets().size(), 4u);
    ASSERT_EQ(equipmentGrid->slotWidgets().size(), 2u) << "slots made from the template beyond the scene's";
    EXPECT_EQ(baseGrid->inventory(), base);
    EXPECT_EQ(equipmentGrid->inventory(), equipment);
    EXPECT_EQ(baseGrid->itemSystem(), equipmentGrid->itemSystem()) << "one item system for both grids";
    // A null entry marks the slot that must have no tile. The "0" at the end shows that an empty
    // stack is still drawn, with its quantity.
    const char* quantities[] = {"1", "3", nullptr, "0"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto tile = TileAt(baseGrid, i);
        if (!quantities[i]) {
            EXPECT_FALSE(tile);
            continue;
        }
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->quantityLabel->text, quantities[i]);
        EXPECT_EQ(tile->slot(), SlotOf(baseGrid, i));
        EXPECT_EQ(tile->gameObject()->parent(), SlotOf(baseGrid, i)->gameObject());
    }
    EXPECT_FALSE(TileAt(equipmentGrid, 0));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The tile itself must change grids, not be replaced by a new one, so the reference taken before
// the drag is compared afterwards. The test then checks its slot, its grid, its parent object and
// finally both records.
TEST_F(InventoryMenuTest, DraggingATileOntoAnEmptySlotOfTheOtherGridMovesIt) {
    const auto sword = TileAt(baseGrid, 0);
    DragTile(sword, CentreOf(SlotOf(equipmentGrid, 0)->gameObject()));
    EXPECT_EQ(Sent("/InventoryService/Move"), 1u);
    EXPECT_EQ(TileAt(equipmentGrid, 0), sword);
    EXPECT_FALSE(TileAt(baseGrid, 0));
    EXPECT_EQ(sword->slot(), SlotOf(equipmentGrid, 0));
    EXPECT_EQ(sword->inventoryWidget(), equipmentGrid);
    EXPECT_EQ(sword->gameObject()->parent(), SlotOf(equipmentGrid, 0)->gameObject());
    EXPECT_EQ(At(*equipment, 0), "sword_1");
    EXPECT_EQ(At(*base, 0), "");
}

// Each drop fails for a different reason, and the tile must be back under its old slot after every
// one. The same sword is dragged three times, so a tile left out of place by one row would also
// upset the next.
TEST_F(InventoryMenuTest, DropsThatNoSlotAcceptsPutTheTileBackWithoutACall) {
    const auto sword = TileAt(baseGrid, 0);
    const auto potion = TileAt(baseGrid, 1);
    const struct {
        const char* what;
        Ref<InventoryItemWidget> tile;
        Vector2 to;
    } drops[] = {
        {"the slot it came from", sword, CentreOf(SlotOf(baseGrid, 0)->gameObject())},
        {"a slot of another category", potion, CentreOf(SlotOf(equipmentGrid, 0)->gameObject())},
        {"the shield slot", sword, CentreOf(SlotOf(equipmentGrid, 1)->gameObject())},
        {"nothing at all", sword, {450, 700}},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        const auto from = drop.tile->slot();
        DragTile(drop.tile, drop.to);
        EXPECT_EQ(drop.tile->slot(), from);
        EXPECT_EQ(drop.tile->gameObject()->parent(), from->gameObject());
    }
    EXPECT_EQ(Sent("/InventoryService/Move") + Sent("/InventoryService/Swap"), 0u);
}

TEST_F(InventoryMenuTest, ARefusedMoveLeavesTheTileWhereItWas) {
    // The target slot is free and takes any kind of item, which leaves the quantity of 0 as the
    // reason for the refusal.
    const auto empty = TileAt(baseGrid, 3);
    DragTile(empty, CentreOf(SlotOf(baseGrid, 2)->gameObject()));
    EXPECT_EQ(TileAt(baseGrid, 3), empty) << "a stack of 0 cannot move";
    EXPECT_FALSE(TileAt(baseGrid, 2));
    EXPECT_EQ(empty->gameObject()->parent(), SlotOf(baseGrid, 3)->gameObject());
    EXPECT_EQ(At(*base, 3), "potion_2");
}

// The drop is aimed at the tile in the target slot, which must count as a drop on the slot. One
// swap call exchanges both tiles and both records, and the stack of 0 can be exchanged here
// although it cannot be moved on its own.
TEST_F(InventoryMenuTest, DroppingOnAnOccupiedSlotOfTheSameGridExchangesTheTiles) {
    const auto potion = TileAt(baseGrid, 1);
    const auto empty = TileAt(baseGrid, 3);
    DragTile(potion, CentreOf(empty->gameObject()));
    EXPECT_EQ(Sent("/InventoryService/Swap"), 1u);
    EXPECT_EQ(TileAt(baseGrid, 3), potion);
    EXPECT_EQ(TileAt(baseGrid, 1), empty);
    EXPECT_EQ(At(*base, 1), "potion_2");
    EXPECT_EQ(At(*base, 3), "potion_1");
}

TEST_F(InventoryMenuTest, DroppingOnTheRemovalAreaRemovesTheStack) {
    const auto potion = TileAt(baseGrid, 1);
    DragTile(potion, CentreOf(trash));
    EXPECT_EQ(Sent("/InventoryService/Remove"), 1u);
    EXPECT_FALSE(TileAt(baseGrid, 1));
    // The local reference still exists but tests false, because the object behind it has been
    // destroyed.
    EXPECT_FALSE(potion) << "the tile is destroyed";
    // Refreshing fills the grid from the inventory again. The slot staying free shows that the
    // stack left the data as well as the screen.
    baseGrid->Refresh();
    EXPECT_FALSE(TileAt(baseGrid, 1));
}

// Grows the base grid from 4 slots to 6 through its level and shrinks it back, and shrinks the
// equipment grid from 2 to 1 through its size list. Changes to the data are followed by Refresh
// before the grid is checked.
TEST_F(InventoryMenuTest, TheGridFollowsTheInventorySizeOnRefresh) {
    base->Data->level = 1;
    baseGrid->Refresh();
    EXPECT_EQ(baseGrid->slotWidgets().size(), 6u);
    EXPECT_EQ(SlotOf(baseGrid, 5)->slotId(), 5);
    // Taken while the grid has six slots, to show that shrinking removes slots 4 and 5 and keeps
    // the same objects in the ones that remain.
    const auto last = TileAt(baseGrid, 3);
    const auto lastSlot = SlotOf(baseGrid, 3);
    base->Data->level = 0;
    equipment->Template->size = std::vector<int>{1};
    equipmentGrid->Refresh();
    EXPECT_EQ(equipmentGrid->slotWidgets().size(), 1u);
    baseGrid->Refresh();
    EXPECT_EQ(baseGrid->slotWidgets().size(), 4u);
    EXPECT_EQ(TileAt(baseGrid, 3), last) << "tiles are reused";
    EXPECT_EQ(SlotOf(baseGrid, 3), lastSlot);
}

// Tries the secondary button first, as a click and as a full drag onto a slot that would accept
// the sword. Neither may open the panel or move the tile, so the later primary click starts from
// an untouched grid.
TEST_F(InventoryMenuTest, AClickOpensTheInformationPanelUntilTheNextPrimaryPress) {
    const auto sword = TileAt(baseGrid, 0);
    auto& input = server.engine.input();
    input.MoveMouse(CentreOf(sword->gameObject()));
    input.PressMouseButton(1);
    server.engine.Step(0.016f);
    input.ReleaseMouseButton(1);
    server.engine.Step(0.016f);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the secondary button does nothing";
    Drag(CentreOf(sword->gameObject()), CentreOf(SlotOf(equipmentGrid, 0)->gameObject()), 1);
    EXPECT_EQ(TileAt(baseGrid, 0), sword);

    ui.ClickOn(sword->gameObject());
    ASSERT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->nameLabel->text, "sword_1");
    EXPECT_EQ(panel->typeLabel->text, "ITEM");
    EXPECT_EQ(panel->categoriesLabel->text, "WEAPON");
    EXPECT_EQ(panel->descriptionLabel->text, "sword_DESCRIPTION");

    // The press lands outside both the panel and the tile, and the panel must close.
    input.MoveMouse({900, 100});
    input.PressMouseButton(0);
    server.engine.Step(0.016f);
    input.ReleaseMouseButton(0);
    server.engine.Step(0.016f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace framework_extras::template_ui
