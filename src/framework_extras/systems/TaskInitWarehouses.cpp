/*
 * Refills the registries with wrappers that mostly pair a player's record from the dynamic model
 * with its template from the static model. DoStart empties the old entries, runs the fill steps
 * one after another, lets the sales system refresh and then completes, all within the one call. A
 * typical step walks the ids, finds record and definition, has a factory create the wrapper and
 * registers it, and resolves references once its loop is done. A step whose warehouse or factory
 * is absent skips itself, so the others still run.
 */
#include "framework_extras/systems/TaskInitWarehouses.h"

#include <optional>
#include <string>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "services/purchases/ISalesSystem.h"

namespace framework_extras::systems {

// The collaborators are optional: each pointer fetched here is tested before it is used, so a game
// without chests, say, needs neither their warehouse nor their factory. A new member needs the
// same test in its step.
void TaskInitWarehouses::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    dynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
    staticModel = container.TryResolve<data::gamedata::IGameStaticModel>();
    buildingWarehouse = container.TryResolve<data::gamedata::IWarehouse<Building>>();
    characterWarehouse = container.TryResolve<data::gamedata::IWarehouse<Character>>();
    inventoryWarehouse = container.TryResolve<data::gamedata::IWarehouse<Inventory>>();
    itemWarehouse = container.TryResolve<data::gamedata::IWarehouse<Item>>();
    playerWarehouse = container.TryResolve<data::gamedata::IWarehouse<Player>>();
    arenaWarehouse = container.TryResolve<data::gamedata::IWarehouse<Arena>>();
    incrementalSalesWarehouse = container.TryResolve<data::gamedata::IWarehouse<IIncrementalSale>>();
    chestWarehouse = container.TryResolve<data::gamedata::IWarehouse<ChestModel>>();
    salesSystem = container.TryResolve<services::purchases::ISalesSystem>();
    buildingFactory = container.TryResolve<Building::Factory>();
    itemFactory = container.TryResolve<Item::Factory>();
    inventoryFactory = container.TryResolve<Inventory::Factory>();
    characterFactory = container.TryResolve<CharacterFactory>();
    chestFactory = container.TryResolve<data::records::templates::ChestFactory>();
    incrementalSaleFactory = container.TryResolve<data::records::sales::IncrementalSaleFactory>();
}

void TaskInitWarehouses::DoStart() {
    // Clearing happens before the models are checked, so entries of these five kinds don't outlive
    // a restart even when there is nothing to refill them from.
    if (buildingWarehouse) buildingWarehouse->Clear();
    if (inventoryWarehouse) inventoryWarehouse->Clear();
    if (itemWarehouse) itemWarehouse->Clear();
    if (playerWarehouse) playerWarehouse->Clear();
    if (arenaWarehouse) arenaWarehouse->Clear();
    // The fill steps dereference both models without testing them again, so this check is their
    // precondition. Calling a step from elsewhere needs the same guarantee.
    if (dynamicModel && staticModel) {
        InitBuildings();
        InitItems();
        InitInventories();
        InitCharacterWarehouse();
        InitPlayers();
        InitArenas();
        InitIncrementalSales();
        InitChests();
    }
    // Runs after the fills, so the sales system meets the new entries and not the emptied
    // registries. It stands outside the model check and so happens without models too.
    if (salesSystem) salesSystem->RefreshWarehouses();
    // No path returns early, so the task completes even when models or warehouses are absent.
    Complete();
}

void TaskInitWarehouses::InitBuildings() {
    if (!buildingWarehouse || !buildingFactory) return;
    for (const auto& id : dynamicModel->Buildings()) {
        const auto record = dynamicModel->GetBuilding(id);
        // The template is found through the record, so without a record there is no definition
        // either. Both are still handed to the factory, and a null result from it is what drops
        // the id.
        const auto definition = record ? staticModel->GetBuilding(record->templateId) : nullptr;
        auto building = buildingFactory->Create(definition, record);
        if (!building) continue;
        // Comes before Register, so a building found in the warehouse has already been given its
        // definition and record.
        building->Init(definition, record);
        buildingWarehouse->Register(id, building);
    }
    // Waits until the loop is over, when the buildings of this pass are all registered and can be
    // found by one another.
    buildingWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitItems() {
    if (!itemWarehouse || !itemFactory) return;
    for (const auto& id : dynamicModel->Items()) {
        const auto record = dynamicModel->GetItem(id);
        // The template id is optional on this record, unlike on a building's, hence the fallback,
        // which avoids reading an empty optional.
        const auto definition = record ? staticModel->GetItem(record->templateId.value_or("")) : nullptr;
        auto item = itemFactory->Create(definition, record);
        if (!item) continue;
        item->Init(definition, record);
        itemWarehouse->Register(id, item);
    }
    itemWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitInventories() {
    if (!inventoryWarehouse || !inventoryFactory) return;
    for (const auto& id : dynamicModel->Inventories()) {
        const auto record = dynamicModel->GetInventory(id);
        const auto definition = record ? staticModel->GetInventory(record->templateId.value_or("")) : nullptr;
        // There is no Init step as there is for buildings and items: the wrapper is registered
        // just as the factory returns it.
        if (auto inventory = inventoryFactory->Create(definition, record))
            inventoryWarehouse->Register(id, inventory);
    }
    inventoryWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitCharacterWarehouse() {
    if (!characterWarehouse) return;
    // Cleared here and not in DoStart, so the characters are replaced as a whole whenever this
    // step runs.
    characterWarehouse->Clear();
    for (const auto& id : dynamicModel->Characters()) InitCharacter(dynamicModel->GetCharacter(id));
    // The main character comes from its own accessor and is handled after the listed ones. It
    // passes through the same checks, so before login it is simply left out.
    InitCharacter(dynamicModel->GetMainCharacter());
    characterWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitCharacter(
    const std::shared_ptr<data::records::templates::CharacterDynamicModel>& record) {
    // A record without an id (the placeholder main character before login) has nothing to be found by.
    if (!record || !record->id || record->id->empty() || !characterWarehouse || !characterFactory) return;
    const auto definition = staticModel->GetCharacter(record->templateId.value_or(""));
    if (auto character = characterFactory->Create(definition, record)) {
        // The check at the top has already ensured a non-empty id, so the fallback is never taken.
        characterWarehouse->Register(record->id.value_or(""), character);
    }
}

void TaskInitWarehouses::InitPlayers() {
    if (!playerWarehouse) return;
    for (const auto& id : dynamicModel->Players()) {
        // A player has no static template to pair with, so the record alone is wrapped and no
        // factory is needed.
        playerWarehouse->Register(id, std::make_shared<Player>(dynamicModel->GetPlayer(id)));
    }
    playerWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitArenas() {
    if (!arenaWarehouse) return;
    // Arenas are the one kind here whose ids come from the static model; no player record is
    // involved.
    for (const auto& id : staticModel->Arenas()) {
        arenaWarehouse->Register(id, std::make_shared<Arena>(staticModel->GetArena(id)));
    }
    arenaWarehouse->ResolveAllReferences();
}

void TaskInitWarehouses::InitIncrementalSales() {
    if (!incrementalSalesWarehouse || !incrementalSaleFactory) return;
    for (const auto& id : dynamicModel->IncrementalSales()) {
        const auto record = dynamicModel->GetIncrementalSale(id);
        // Tested before the factory runs, since a sale is tied to its record in a separate step
        // and would have nothing to be associated with.
        if (!record) continue;
        auto sale = incrementalSaleFactory->Create();
        if (!sale) continue;
        sale->AssociateWith(record);
        incrementalSalesWarehouse->Register(id, sale);
    }
    incrementalSalesWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitChests() {
    if (!chestWarehouse || !chestFactory) return;
    // Shared by both chest sources below, so they follow the same rules. A chest without a
    // definition is dropped here, whereas for buildings and items that choice is left to the
    // factory.
    const auto add = [&](const std::shared_ptr<data::records::templates::ChestDynamicModel>& record) {
        if (!record) return;
        const auto definition = staticModel->GetChest(record->templateId.value_or(""));
        if (!definition) return;
        auto chest = chestFactory->Create();
        if (!chest) return;
        // The record comes first here and the definition second, the reverse of Init on buildings
        // and items.
        chest->Init(record, definition);
        chestWarehouse->Register(record->id.value_or(""), chest);
    };
    // Player chests and free chests go into the same warehouse, keyed by the id in the record, so
    // the two kinds share one set of keys.
    for (const auto& id : dynamicModel->PlayerChests()) add(dynamicModel->GetPlayerChest(id));
    for (const auto& id : dynamicModel->FreeChests()) add(dynamicModel->GetFreeChest(id));
    chestWarehouse->ResolvePending();
}

}  // namespace framework_extras::systems
