/*
 * Declares a kernel task that carries everything needed to fill the shared registries: the static
 * and dynamic game models as input, one factory for most model kinds, and one warehouse per kind
 * as output. DoStart is the entry point, and the filling is split into one step per kind of model.
 * The steps share no state beyond the pointers held here, so what one step registers reaches a
 * later one through the warehouses.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/kernel/Task.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/sales/IIncrementalSale.h"
#include "data/records/sales/IncrementalSale.h"
#include "data/records/templates/Building.h"
#include "data/records/templates/ChestModel.h"
#include "data/records/templates/ICharacterFactory.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Character.h"
#include "data/template_runtime/Inventory.h"
#include "data/template_runtime/Player.h"
#include "framework_extras/systems/Arena.h"

namespace data::gamedata {
// Forward declarations are enough while this header only holds shared pointers to these types; a
// source that calls into them must include their full headers.
class IGameDynamicModel;
class IGameStaticModel;
}  // namespace data::gamedata
namespace services::purchases {
class ISalesSystem;
}

namespace framework_extras::systems {

// Rebuilds the template's registries from the player state and the static game data once both have
// arrived, in dependency order: inventories before the characters that look them up, characters before
// the players that own them. Completes in one call.
class TaskInitWarehouses : public platform::Cloneable<TaskInitWarehouses, core::kernel::Task> {
  public:
    using Building = data::records::templates::Building;
    using Character = data::template_runtime::Character;
    using CharacterFactory =
        data::records::templates::ICharacterFactory<Character, data::records::templates::CharacterStaticModel,
                                                    data::records::templates::CharacterDynamicModel>;
    using ChestModel = data::records::templates::ChestModel;
    using Inventory = data::template_runtime::Inventory;
    using Item = data::records::templates::Item;
    using Player = data::template_runtime::Player;
    using IIncrementalSale = data::records::sales::IIncrementalSale;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    // The character steps are public, unlike the other Init steps, so code outside the task can
    // call them too.
    void InitCharacterWarehouse();
    // Takes a single dynamic record, so one character can be handled without walking the whole
    // player state.
    void InitCharacter(const std::shared_ptr<data::records::templates::CharacterDynamicModel>& record);

    static constexpr std::string_view kTypeName = "TaskInitWarehouses";

    // These pointers start out null, and copying the task copies the pointers, so both copies work
    // on the same registries.
    std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicModel;
    std::shared_ptr<data::gamedata::IGameStaticModel> staticModel;
    std::shared_ptr<data::gamedata::IWarehouse<Building>> buildingWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<Character>> characterWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<Inventory>> inventoryWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<Item>> itemWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<Player>> playerWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<Arena>> arenaWarehouse;
    // Held by the sale interface rather than a concrete class, so users of this registry see only
    // what IIncrementalSale offers.
    std::shared_ptr<data::gamedata::IWarehouse<IIncrementalSale>> incrementalSalesWarehouse;
    std::shared_ptr<data::gamedata::IWarehouse<ChestModel>> chestWarehouse;
    std::shared_ptr<services::purchases::ISalesSystem> salesSystem;
    std::shared_ptr<Building::Factory> buildingFactory;
    std::shared_ptr<Item::Factory> itemFactory;
    std::shared_ptr<Inventory::Factory> inventoryFactory;
    // The alias names a static and a dynamic record type beside the product, since a character
    // combines both.
    std::shared_ptr<CharacterFactory> characterFactory;
    std::shared_ptr<data::records::templates::ChestFactory> chestFactory;
    std::shared_ptr<data::records::sales::IncrementalSaleFactory> incrementalSaleFactory;

  private:
    // Declaration order does not set call order. PlayerWarehouse reports a player as incomplete
    // while one of its character ids is unregistered, which is why characters come first.
    void InitBuildings();
    void InitItems();
    void InitInventories();
    void InitPlayers();
    void InitArenas();
    void InitIncrementalSales();
    void InitChests();
};

}  // namespace framework_extras::systems
