/*
 * Brings the grid's slots and tiles into line with its inventory. Enable adopts the scene's slots
 * once, then RefreshSlots fits their number to the inventory's size and fills them by position.
 * The index in slotWidgets_ is the slot position used to query the inventory, so the list must
 * stay dense and in order.
 */
#include "framework_extras/template_ui/InventoryWidget.h"

#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void InventoryWidget::Enable() {
    if (const auto object = gameObject().Get()) object->SetActive(true);
    if (!hasSlotList_) {
        // A flag marks the scan as done, because an inventory of size 0 leaves the list empty as
        // well.
        hasSlotList_ = true;
        if (const auto container = slotsContainer.Get()) {
            const auto self = platform::RefTo<InventoryWidget>(*this);
            for (const auto& child : container->children()) {
                const auto slot = child->GetComponent<InventorySlotWidget>();
                if (!slot) continue;
                slot->SetSlotData(self, static_cast<int>(slotWidgets_.size()));
                slotWidgets_.push_back(slot);
            }
        }
    }
    if (const auto panel = itemInfoWidget.Get()) panel->Disable();
    RefreshSlots();
}

void InventoryWidget::Disable() {
    if (const auto object = gameObject().Get()) object->SetActive(false);
}

void InventoryWidget::DestroyTile(InventorySlotWidget& slot) {
    const auto tile = slot.itemWidget().Get();
    if (!tile) return;
    slot.SetItem({});
    tile->Free();
}

void InventoryWidget::RefreshSlots() {
    // References to vanished slots go first, since the loops below dereference entries without a
    // check.
    std::erase_if(slotWidgets_, [](const auto& slot) { return !slot; });
    const int size = inventory_ ? inventory_->Size() : 0;
    auto* world = GetWorld();
    // Surplus slots leave from the end, so the rest keep their positions: 10 slots for size 8 lose
    // 9 and then 8.
    while (static_cast<int>(slotWidgets_.size()) > size) {
        const auto slot = slotWidgets_.back().Get();
        slotWidgets_.pop_back();
        DestroyTile(*slot);
        slot->Disable();
        if (const auto object = slot->gameObject().Get(); object && world) world->Destroy(*object);
    }
    const auto self = platform::RefTo<InventoryWidget>(*this);
    const auto slotTemplate = slotBlueprint.Get();
    while (static_cast<int>(slotWidgets_.size()) < size && slotTemplate && world) {
        const auto slot = world->Instantiate(*slotTemplate, slotsContainer).Get();
        if (!slot) break;
        slot->gameObject()->transform().SetLocalScale(platform::Vector3::One());
        slot->SetSlotData(self, static_cast<int>(slotWidgets_.size()));
        slotWidgets_.push_back(slot);
    }
    const auto tileTemplate = itemBlueprint.Get();
    for (int position = 0; position < static_cast<int>(slotWidgets_.size()); ++position) {
        const auto slot = slotWidgets_[position].Get();
        // Renumbered on every refresh, because an entry erased above shifts those after it: with
        // slot 2 gone, slot 3 becomes 2.
        slot->SetSlotData(self, position);
        const auto item = inventory_ ? inventory_->GetItemBySlotPosition(position) : nullptr;
        platform::Ref<InventoryItemWidget> tile;
        if (item) {
            tile = slot->itemWidget();
            if (!tile && tileTemplate && world) {
                tile = world->Instantiate(*tileTemplate, slot->gameObject());
                if (const auto made = tile.Get()) made->gameObject()->SetActive(true);
            }
            if (const auto shown = tile.Get()) shown->SetItem(item);
        } else {
            DestroyTile(*slot);
        }
        // For a reused tile too, this restores its grid and puts it back in place; an empty
        // reference leaves the slot empty.
        slot->SetItem(tile);
        slot->Enable();
    }
}

}  // namespace framework_extras::template_ui
