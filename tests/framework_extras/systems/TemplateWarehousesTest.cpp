/*
 * Checks how the template registries link their elements by id, and how TaskInitWarehouses fills
 * them from the static definitions and the player state. The first two tests drive
 * CharacterWarehouse and PlayerWarehouse directly through Register and ResolvePending. The others
 * use TaskRig, which binds a shared set of models, registries and a counting sales system into one
 * container and injects the task from it. Such a test fills the models, calls DoStart once, and
 * then reads the results back from the same registries, so whatever the task should see has to be
 * set before DoStart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/template_runtime/CharacterFactory.h"
#include "framework_extras/systems/TaskInitWarehouses.h"
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "services/purchases/ISalesSystem.h"

namespace framework_extras::systems {
namespace {

using namespace data::records::templates;

// The definition id is "hero" for each character made here, so the tests tell characters apart by
// the record id. An empty evolutionTarget leaves the optional field of the definition unset, which
// gives a character with no link to resolve.
std::shared_ptr<data::template_runtime::Character> MakeCharacter(const std::string& id,
                                                                 const std::string& evolutionTarget = "") {
    auto definition = std::make_shared<CharacterStaticModel>();
    definition->id = "hero";
    if (!evolutionTarget.empty()) definition->evolution_target = evolutionTarget;
    auto record = std::make_shared<CharacterDynamicModel>();
    record->id = id;
    return std::make_shared<data::template_runtime::Character>(
        definition, record, data::template_runtime::Character::LevelingTable{},
        data::template_runtime::Character::Inventories{});
}

// The record lists "b", "missing" and "a". The first two walks can link just b and a, in the order
// of the record, and the size of 2 after both shows that a repeated walk does not append them
// again. Once "missing" is registered, the third walk returns true and the size becomes 3.
TEST(TemplateWarehouses, APlayerWalkedAgainHoldsEachOwnedCharacterOnce) {
    auto characters = std::make_shared<CharacterWarehouse>();
    characters->Register("a", MakeCharacter("a"));
    characters->Register("b", MakeCharacter("b"));
    // The player registry shares the character registry and looks the owned ids up there, so a
    // character registered after this point can still be found by a later ResolvePending.
    PlayerWarehouse players(characters);
    auto record = std::make_shared<PlayerDynamicModel>();
    record->ownedCharactersId = std::vector<std::string>{"b", "missing", "a"};
    auto player = std::make_shared<data::template_runtime::Player>(record);
    players.Register("p", player);
    EXPECT_FALSE(players.ResolvePending()) << "a missing id keeps the player pending";
    EXPECT_FALSE(players.ResolvePending());
    // Fatal on purpose: the two lines below index the vector and must not run on a shorter one.
    ASSERT_EQ(player->OwnedCharacters.size(), 2u);
    EXPECT_EQ(player->OwnedCharacters[0]->Id(), "b");
    EXPECT_EQ(player->OwnedCharacters[1]->Id(), "a");
    characters->Register("missing", MakeCharacter("missing"));
    EXPECT_TRUE(players.ResolvePending());
    EXPECT_EQ(player->OwnedCharacters.size(), 3u);
}

// Covers the three cases in one pass: no target, a registered target and an unknown one. The
// orphan alone makes ResolvePending return false, and the link of "evolving" is set all the same,
// so one failure does not hold back the others.
TEST(TemplateWarehouses, ACharacterLinksItsEvolutionTargetOrStaysPending) {
    CharacterWarehouse characters;
    const auto plain = MakeCharacter("plain");
    const auto evolving = MakeCharacter("evolving", "plain");
    const auto orphan = MakeCharacter("orphan", "nobody");
    characters.Register("plain", plain);
    characters.Register("evolving", evolving);
    characters.Register("orphan", orphan);
    EXPECT_FALSE(characters.ResolvePending());
    EXPECT_EQ(evolving->EvolutionTarget(), plain);
    EXPECT_EQ(orphan->EvolutionTarget(), nullptr);
    // One of the three elements counts as failed: a character without a target is resolved, not
    // pending.
    ASSERT_EQ(characters.FailedElements().Count(), 1u);
}

// Purchase and Refresh drop their callbacks without calling them, so code that waits for either
// would not go on. RefreshWarehouses is the one call with an effect, and it is counted.
class CountingSalesSystem : public services::purchases::ISalesSystem {
  public:
    void Purchase(const std::string&, std::function<void(data::calls::CallPurchaseSale&)>,
                  std::function<void()>) override {}
    void Refresh(std::function<void()>, std::function<void()>) override {}
    void RefreshWarehouses() override { ++refreshes; }
    int refreshes = 0;
};

// The task over a container holding the template's warehouses and factories, as a template scene binds them.
struct TaskRig {
    // The member initialisers below have already run when this body starts, so the container and
    // the registries exist. The order is: bind everything, finalize the container, create the
    // task, inject it.
    TaskRig() {
        auto& c = *container;
        // Each object is bound under its interface, while the rig keeps the concrete pointer to
        // the same object. That is how a test can fill and read what the task works on.
        c.Bind<data::gamedata::IGameDynamicModel>().FromInstance(
            std::static_pointer_cast<data::gamedata::IGameDynamicModel>(dynamics));
        c.Bind<data::gamedata::IGameStaticModel>().FromInstance(
            std::static_pointer_cast<data::gamedata::IGameStaticModel>(statics));
        c.Bind<data::gamedata::IWarehouse<Building>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<Building>>(buildings));
        c.Bind<data::gamedata::IWarehouse<data::template_runtime::Character>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<data::template_runtime::Character>>(
                characters));
        c.Bind<data::gamedata::IWarehouse<data::template_runtime::Inventory>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<data::template_runtime::Inventory>>(
                inventories));
        c.Bind<data::gamedata::IWarehouse<Item>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<Item>>(items));
        c.Bind<data::gamedata::IWarehouse<data::template_runtime::Player>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<data::template_runtime::Player>>(players));
        c.Bind<data::gamedata::IWarehouse<ChestModel>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<ChestModel>>(chests));
        c.Bind<data::gamedata::IWarehouse<Arena>>().FromInstance(
            std::static_pointer_cast<data::gamedata::IWarehouse<Arena>>(arenas));
        c.Bind<services::purchases::ISalesSystem>().FromInstance(
            std::static_pointer_cast<services::purchases::ISalesSystem>(sales));
        // Item, inventory and building factories take a static and a dynamic record as arguments;
        // the chest factory takes none.
        c.BindFactory<Item, std::shared_ptr<ItemStaticModel>, std::shared_ptr<ItemDynamicModel>>();
        c.BindFactory<data::template_runtime::Inventory, std::shared_ptr<InventoryStaticModel>,
                      std::shared_ptr<InventoryDynamicModel>>();
        c.BindFactory<Building, std::shared_ptr<BuildingStaticModel>,
                      std::shared_ptr<BuildingDynamicModel>>();
        c.BindFactory<ChestModel>();
        c.Bind<TaskInitWarehouses::CharacterFactory>()
            .To<data::template_runtime::CharacterFactory>()
            .AsSingle();
        c.Finalize();
        // The task is a component, so it is created on an object in the engine's world and not by
        // the container. That is why it needs the explicit Inject before DoStart is called.
        task = engine.world().CreateGameObject("Tasks")->AddComponent<TaskInitWarehouses>();
        c.Inject(task);
    }

    // Declared first and so destroyed last: the engine outlives the container, the registries and
    // the reference to the task.
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<data::gamedata::TemplateGameDynamicModel> dynamics =
        std::make_shared<data::gamedata::TemplateGameDynamicModel>();
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> statics =
        std::make_shared<data::gamedata::TemplateGameStaticModel>();
    std::shared_ptr<BuildingWarehouse> buildings = std::make_shared<BuildingWarehouse>();
    std::shared_ptr<CharacterWarehouse> characters = std::make_shared<CharacterWarehouse>();
    std::shared_ptr<InventoryWarehouse> inventories = std::make_shared<InventoryWarehouse>();
    std::shared_ptr<ItemWarehouse> items = std::make_shared<ItemWarehouse>();
    // This initialiser reads characters, so that member has to stay declared above it.
    std::shared_ptr<PlayerWarehouse> players = std::make_shared<PlayerWarehouse>(characters);
    std::shared_ptr<ChestWarehouse> chests = std::make_shared<ChestWarehouse>();
    std::shared_ptr<ArenasWarehouse> arenas = std::make_shared<ArenasWarehouse>();
    std::shared_ptr<CountingSalesSystem> sales = std::make_shared<CountingSalesSystem>();
    platform::Ref<TaskInitWarehouses> task;
};

// Counts the models that are not null; an entry holding a null model adds nothing.
std::size_t CountOf(const auto& warehouse) {
    std::size_t n = 0;
    for (const auto& model : warehouse) n += model ? 1 : 0;
    return n;
}

// The records form a chain of ids: player p1 owns c1, c1 carries bag1, and slot 0 of bag1 holds
// i1. Each link is looked up in a registry, so items must be rebuilt before inventories,
// inventories before characters, and characters must be there when the player's links are
// resolved. A wrong order shows up as a missing link in the checks at the end.
TEST(TaskInitWarehouses, RebuildsEveryRegistryFromThePlayerStateInOrder) {
    TaskRig rig;
    auto itemDefinition = std::make_shared<ItemStaticModel>();
    itemDefinition->id = "sword";
    rig.statics->SetItem("sword", itemDefinition);
    auto bagDefinition = std::make_shared<InventoryStaticModel>();
    bagDefinition->id = "bag";
    bagDefinition->size = std::vector<int>{2};
    rig.statics->SetInventory("bag", bagDefinition);
    auto heroDefinition = std::make_shared<CharacterStaticModel>();
    heroDefinition->id = "hero";
    rig.statics->SetCharacter("hero", heroDefinition);
    auto chestDefinition = std::make_shared<ChestStaticModel>();
    rig.statics->SetChest("wooden", chestDefinition);

    auto item = std::make_shared<ItemDynamicModel>();
    item->id = "i1";
    item->templateId = "sword";
    rig.dynamics->SetItem("i1", item);
    auto bag = std::make_shared<InventoryDynamicModel>();
    bag->id = "bag1";
    bag->templateId = "bag";
    // The slot stores the id of the item, not the item itself; the built inventory has to find the
    // object through the item registry.
    bag->SetSlot(0, "i1");
    rig.dynamics->SetInventory("bag1", bag);
    auto hero = std::make_shared<CharacterDynamicModel>();
    hero->id = "c1";
    hero->templateId = "hero";
    hero->inventories = std::vector<std::string>{"bag1"};
    rig.dynamics->SetCharacter("c1", hero);
    auto player = std::make_shared<PlayerDynamicModel>();
    player->ownedCharactersId = std::vector<std::string>{"c1"};
    rig.dynamics->SetPlayer("p1", player);
    // ch1 names a template that is defined above, ch2 one that is not. The pair shows that a chest
    // with an unknown template is left out without stopping the run or losing the other chest.
    for (const auto& [id, templateId] : {std::pair{"ch1", "wooden"}, std::pair{"ch2", "unknown"}}) {
        auto chest = std::make_shared<ChestDynamicModel>();
        chest->id = id;
        chest->templateId = templateId;
        rig.dynamics->SetPlayerChest(id, chest);
    }
    rig.items->Register("stale", nullptr);

    rig.task->DoStart();

    // No engine step runs between DoStart and this check, so the task has to complete inside
    // DoStart.
    EXPECT_TRUE(rig.task->IsCompleted());
    EXPECT_EQ(rig.sales->refreshes, 1);
    const auto inventory = rig.inventories->Find(std::optional<std::string>("bag1"));
    ASSERT_TRUE(inventory);
    // Compares pointers: the slot must give the very object held by the item registry, not an
    // equal copy.
    EXPECT_EQ(inventory->GetItemBySlotPosition(0), rig.items->Find(std::optional<std::string>("i1")))
        << "the inventory reads its items from the rebuilt item registry";
    const auto character = rig.characters->Find(std::optional<std::string>("c1"));
    ASSERT_TRUE(character);
    // The lookup takes the template id "bag", not the record id "bag1".
    EXPECT_EQ(character->GetInventoryByTemplate("bag"), inventory) << "inventories come before characters";
    const auto owner = rig.players->Find(std::optional<std::string>("p1"));
    ASSERT_TRUE(owner);
    ASSERT_EQ(owner->OwnedCharacters.size(), 1u);
    EXPECT_EQ(owner->OwnedCharacters[0], character);
    EXPECT_TRUE(rig.chests->Find(std::optional<std::string>("ch1")));
    EXPECT_FALSE(rig.chests->Find(std::optional<std::string>("ch2")))
        << "a chest without template is skipped";
    EXPECT_FALSE(rig.items->Find(std::optional<std::string>("stale"))) << "the item registry was cleared";
}

// No player state is set here, so the arenas must come from the static definitions alone.
TEST(TaskInitWarehouses, TheArenaRegistryHoldsExactlyTheStaticArenas) {
    TaskRig rig;
    for (const auto& [id, minElo, maxElo] : {std::tuple{"bronze", 0, 100}, std::tuple{"silver", 100, 200}}) {
        auto definition = std::make_shared<ArenaStaticModel>();
        definition->id = id;
        definition->min_elo = minElo;
        definition->max_elo = maxElo;
        rig.statics->SetArena(id, definition);
    }
    // This arena is not null, so Find would return it if it outlived the clearing.
    rig.arenas->Register("retired", std::make_shared<Arena>(nullptr));

    rig.task->DoStart();

    const auto silver = rig.arenas->Find(std::optional<std::string>("silver"));
    ASSERT_TRUE(silver);
    // Bronze runs from 0 to 100 and silver from 100 to 200, so this pair of bounds can only come
    // from the silver definition.
    EXPECT_EQ(silver->MinElo(), 100);
    EXPECT_EQ(silver->MaxElo(), 200);
    EXPECT_TRUE(rig.arenas->Find(std::optional<std::string>("bronze")));
    EXPECT_FALSE(rig.arenas->Find(std::optional<std::string>("retired"))) << "the arena registry was cleared";
    // Together with the lookups above, the count of 2 rules out any further arena.
    EXPECT_EQ(CountOf(*rig.arenas), 2u);
}

// Neither definitions nor player records are set. The task must still run to its end and refresh
// the sales system exactly once, leaving the item and character registries with nothing to count.
TEST(TaskInitWarehouses, AnEmptyPlayerStateStillRefreshesTheSalesAndCompletes) {
    TaskRig rig;
    rig.task->DoStart();
    EXPECT_TRUE(rig.task->IsCompleted());
    EXPECT_EQ(rig.sales->refreshes, 1);
    EXPECT_EQ(CountOf(*rig.items), 0u);
    EXPECT_EQ(CountOf(*rig.characters), 0u) << "the placeholder main character has no id to be found by";
}

}  // namespace
}  // namespace framework_extras::systems
