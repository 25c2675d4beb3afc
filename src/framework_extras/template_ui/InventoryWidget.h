#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/template_runtime/Inventory.h"
#include "framework_extras/template_ui/InventoryItemWidget.h"
#include "framework_extras/template_ui/InventorySlotWidget.h"
#include "framework_extras/template_ui/ItemInfoWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"

namespace framework_extras::systems {
class ItemSystem;
}

namespace framework_extras::template_ui {

// One inventory as a grid of slots holding item tiles. The slot list starts from the slot children of
// the scene and then follows the inventory's size; tiles are reused, made or destroyed per slot on every
// refresh.
class InventoryWidget : public platform::Cloneable<InventoryWidget> {
  public:
    using Inventory = data::template_runtime::Inventory;

    platform::Ref<platform::ui::RectTransform> draggingItemTransform;
    platform::Ref<platform::GameObject> slotsContainer;
    platform::Ref<InventorySlotWidget> slotBlueprint;
    platform::Ref<InventoryItemWidget> itemBlueprint;
    platform::Ref<ItemInfoWidget> itemInfoWidget;

    void SetInventory(const std::shared_ptr<Inventory>& inventory) { inventory_ = inventory; }
    // The item system the grid's moves go through; the screen hands every grid the same one.
    void SetItemSystem(const std::shared_ptr<systems::ItemSystem>& itemSystem) { itemSystem_ = itemSystem; }
    void Enable();
    void Disable();
    void Refresh() { RefreshSlots(); }
    void RefreshSlots();

    const std::shared_ptr<Inventory>& inventory() const { return inventory_; }
    const std::shared_ptr<systems::ItemSystem>& itemSystem() const { return itemSystem_; }
    const std::vector<platform::Ref<InventorySlotWidget>>& slotWidgets() const { return slotWidgets_; }

    static constexpr std::string_view kTypeName = "InventoryWidget";
    template <class V>
    void Describe(V& v) {
        v("draggingItemTransform", draggingItemTransform);
        v("slotsContainer", slotsContainer);
        v("slotBlueprint", slotBlueprint);
        v("itemBlueprint", itemBlueprint);
        v("itemInfoWidget", itemInfoWidget);
    }

  private:
    void DestroyTile(InventorySlotWidget& slot);

    std::vector<platform::Ref<InventorySlotWidget>> slotWidgets_;
    bool hasSlotList_ = false;
    std::shared_ptr<Inventory> inventory_;
    std::shared_ptr<systems::ItemSystem> itemSystem_;
};

}  // namespace framework_extras::template_ui
