/*
 * Links a grid position to the tile shown there, and passes the grid on to that tile.
 */
#include "framework_extras/template_ui/InventorySlotWidget.h"

#include "framework_extras/template_ui/InventoryItemWidget.h"
#include "framework_extras/template_ui/InventoryWidget.h"
#include "platform/objects/GameObject.h"

namespace framework_extras::template_ui {

void InventorySlotWidget::SetSlotData(const platform::Ref<InventoryWidget>& widget, int slotIndex) {
    inventoryWidget_ = widget;
    slotId_ = slotIndex;
    if (const auto tile = itemWidget_.Get()) tile->SetInventoryWidget(widget);
}

// The tile held before is neither told nor destroyed: the caller must give it another slot or free
// it.
void InventorySlotWidget::SetItem(const platform::Ref<InventoryItemWidget>& tile) {
    itemWidget_ = tile;
    const auto held = tile.Get();
    if (!held) return;
    held->SetSlot(platform::RefTo<InventorySlotWidget>(*this));
    held->SetInventoryWidget(inventoryWidget_);
}

void InventorySlotWidget::SwapItems(InventorySlotWidget& other) {
    // A copy is needed, as the first SetItem overwrites itemWidget_. With tile a here and b in
    // other, this slot takes b and then other takes a.
    const auto mine = itemWidget_;
    SetItem(other.itemWidget_);
    other.SetItem(mine);
}

bool InventorySlotWidget::CanStoreItem(const std::shared_ptr<Item>& item) const {
    const auto widget = inventoryWidget_.Get();
    const auto inventory = widget ? widget->inventory() : nullptr;
    return inventory && inventory->IsValidSlot(slotId_, item);
}

void InventorySlotWidget::Enable() {
    if (const auto object = gameObject().Get()) object->SetActive(true);
}

void InventorySlotWidget::Disable() {
    if (const auto object = gameObject().Get()) object->SetActive(false);
    // Done while the tile is still held, so that it loses its grid too; after SetItem({}) it could
    // no longer be reached.
    SetSlotData({}, -1);
    SetItem({});
}

}  // namespace framework_extras::template_ui
