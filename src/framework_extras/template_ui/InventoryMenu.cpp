/*
 * Opens the screen by pairing each grid with one of the player's inventories. Services come from a
 * container, either injected or found through the scene, and Show then goes from template id to
 * the player's record and from its id to the inventory. A missing record or inventory still yields
 * an enabled grid, only without slots.
 */
#include "framework_extras/template_ui/InventoryMenu.h"

#include <string>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "framework_extras/systems/ItemSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"

namespace framework_extras::template_ui {

void InventoryMenu::Inject(platform::DiContainer& container) { TakeServices(container); }

void InventoryMenu::TakeServices(platform::DiContainer& container) {
    container_ = container.handle();
    itemSystem_ = container.TryResolve<systems::ItemSystem>();
    inventories_ = container.TryResolve<data::gamedata::IWarehouse<data::template_runtime::Inventory>>();
    playerState_ = container.TryResolve<data::gamedata::IGameDynamicModel>();
}

void InventoryMenu::Initialize() {
    Menu::Initialize();
    // Skipped when Inject has already supplied the services, and on later calls once the scene's
    // container was taken.
    if (!container_) {
        const auto owner = gameObject().Get();
        const auto scene = owner ? owner->scene() : nullptr;
        if (const auto container = scene ? scene->container() : nullptr)
            TakeServices(*container);
        else
            platform::Log::Warning("#Inventory# InventoryMenu " + name() + " found no scene container");
    }
    Show(inventoryWidget, kBaseInventory);
    Show(equipmentWidget, kEquipment);
}

void InventoryMenu::Show(const platform::Ref<InventoryWidget>& widget, std::string_view templateId) {
    const auto grid = widget.Get();
    if (!grid) return;
    const auto record =
        playerState_ ? playerState_->GetInventoryByTemplateId(std::string(templateId)) : nullptr;
    const auto inventory = record && inventories_ ? inventories_->Find(record->id) : nullptr;
    if (!inventory) {
        platform::Log::Warning("#Inventory# The player has no inventory of template " +
                               std::string(templateId) + "; its grid shows no slots");
    }
    // A null inventory is handed over as well, so the grid lets go of one shown earlier. Both
    // setters come before Enable, since that call refreshes the slots from the inventory.
    grid->SetInventory(inventory);
    grid->SetItemSystem(itemSystem_);
    grid->Enable();
}

void InventoryMenu::OnDisable() {
    if (const auto grid = inventoryWidget.Get()) grid->Disable();
    if (const auto grid = equipmentWidget.Get()) grid->Disable();
}

}  // namespace framework_extras::template_ui
