#pragma once

#include <memory>

#include "data/gamedata/IGameStaticModel.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/CharacterDynamicModel.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/records/templates/ICharacterFactory.h"
#include "data/template_runtime/Character.h"
#include "data/template_runtime/Inventory.h"

namespace platform {
class DiContainer;
}

namespace data::template_runtime {

// Builds template characters with their inventories, found by the record's "inventories" ids in the
// inventory warehouse, and the whole levelling table of the static game data.
class CharacterFactory
    : public records::templates::ICharacterFactory<Character, records::templates::CharacterStaticModel,
                                                   records::templates::CharacterDynamicModel> {
  public:
    using InventoryWarehouse = gamedata::IWarehouse<Inventory>;

    CharacterFactory() = default;
    CharacterFactory(std::shared_ptr<gamedata::IGameStaticModel> staticModel,
                     std::shared_ptr<InventoryWarehouse> inventoryWarehouse);

    // Takes the static game data and the inventory warehouse from the container.
    void Inject(platform::DiContainer& container);

    // Inventory ids the warehouse lacks are skipped; of two inventories of one template the first is kept
    // and the second reported.
    [[nodiscard]] std::shared_ptr<Character> Create(
        std::shared_ptr<records::templates::CharacterStaticModel> templateModel,
        std::shared_ptr<records::templates::CharacterDynamicModel> data) override;

  private:
    std::shared_ptr<gamedata::IGameStaticModel> staticModel_;
    std::shared_ptr<InventoryWarehouse> inventories_;
};

}  // namespace data::template_runtime
