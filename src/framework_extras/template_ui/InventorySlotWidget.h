#pragma once

#include <memory>
#include <string_view>

#include "data/records/templates/Item.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace framework_extras::template_ui {

class InventoryItemWidget;
class InventoryWidget;

// One slot of an inventory grid, at its position; it holds at most one item tile.
class InventorySlotWidget : public platform::Cloneable<InventorySlotWidget> {
  public:
    using Item = data::records::templates::Item;

    void SetSlotData(const platform::Ref<InventoryWidget>& widget, int slotIndex);
    // Holds the tile (none for empty); a tile becomes this slot's, in this slot's grid, back in place.
    void SetItem(const platform::Ref<InventoryItemWidget>& tile);
    void SwapItems(InventorySlotWidget& other);
    // Whether the grid's inventory accepts the item at this slot.
    bool CanStoreItem(const std::shared_ptr<Item>& item) const;
    void Enable();
    void Disable();

    const platform::Ref<InventoryItemWidget>& itemWidget() const { return itemWidget_; }
    const platform::Ref<InventoryWidget>& inventoryWidget() const { return inventoryWidget_; }
    int slotId() const { return slotId_; }

    static constexpr std::string_view kTypeName = "InventorySlotWidget";

  private:
    platform::Ref<InventoryItemWidget> itemWidget_;
    platform::Ref<InventoryWidget> inventoryWidget_;
    int slotId_ = -1;
};

}  // namespace framework_extras::template_ui
