/*
 * Assembles a Character from its two records plus what the services hold: the record's inventory
 * ids are resolved through the inventory warehouse and filed by template id, and the levelling
 * table is fetched from the static data. The two services arrive either through the constructor or
 * later through Inject, which replaces both. Create also works without them and then leaves the
 * matching part of the character empty.
 */
#include "data/template_runtime/CharacterFactory.h"

#include <optional>
#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::template_runtime {

CharacterFactory::CharacterFactory(std::shared_ptr<gamedata::IGameStaticModel> staticModel,
                                   std::shared_ptr<InventoryWarehouse> inventoryWarehouse)
    : staticModel_(std::move(staticModel)), inventories_(std::move(inventoryWarehouse)) {}

void CharacterFactory::Inject(platform::DiContainer& container) {
    staticModel_ = container.Resolve<gamedata::IGameStaticModel>();
    inventories_ = container.Resolve<InventoryWarehouse>();
}

std::shared_ptr<Character> CharacterFactory::Create(
    std::shared_ptr<records::templates::CharacterStaticModel> templateModel,
    std::shared_ptr<records::templates::CharacterDynamicModel> data) {
    Character::Inventories inventories;
    // A missing record, a record without an inventory list or a missing warehouse all lead to a
    // character with no inventories, not to a failure.
    if (data && data->inventories && inventories_) {
        for (const auto& id : *data->inventories) {
            auto inventory = inventories_->Find(std::optional<std::string>(id));
            if (!inventory) continue;
            const std::string templateId = inventory->TemplateId();
            // The key is the template, not the id: with ids "a" and "b" both of template "bag",
            // "a" is kept and "b" is logged and left out.
            if (inventories.contains(templateId)) {
                platform::Log::Error("#Character# Character " + data->id.value_or("") +
                                     " holds a second inventory of template " + templateId + ": " + id);
                continue;
            }
            inventories.Set(templateId, std::move(inventory));
        }
    }
    Character::LevelingTable leveling;
    if (staticModel_) leveling = staticModel_->GetLeveling();
    // The record is moved only here, because the loop above still reads its id and inventory list.
    return std::make_shared<Character>(std::move(templateModel), std::move(data), std::move(leveling),
                                       std::move(inventories));
}

}  // namespace data::template_runtime
