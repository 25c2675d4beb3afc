/*
 * Runs an item tile through a drag and drop. The press records where the tile was taken, dragging
 * moves it under the grid's dragging layer, and the release looks for a slot or removal area
 * beneath the pointer. The item system is asked before tiles change slots, so a refused move only
 * sends the tile back. Tile and slot refer to each other, and the slot's SetItem is what sets both
 * ends.
 */
#include "framework_extras/template_ui/InventoryItemWidget.h"

#include <string>

#include "core/debug/Debug.h"
#include "data/errors/ErrorCodes.h"
#include "framework_extras/systems/ItemSystem.h"
#include "framework_extras/template_ui/InventorySlotWidget.h"
#include "framework_extras/template_ui/InventoryWidget.h"
#include "framework_extras/template_ui/ItemInfoWidget.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/ui/PointerEventData.h"

namespace framework_extras::template_ui {

using data::errors::ErrorCodes;
using platform::ui::InputButton;
using platform::ui::PointerEventData;

namespace {
// Gives an empty id when the slot has no grid or the grid has no inventory, so callers need no
// null checks of their own.
std::string InventoryIdOf(const InventorySlotWidget& slot) {
    const auto widget = slot.inventoryWidget().Get();
    const auto inventory = widget ? widget->inventory() : nullptr;
    return inventory ? inventory->Id() : std::string();
}
}  // namespace

void InventoryItemWidget::Awake() {
    rect_ = GetComponent<platform::ui::RectTransform>();
    canvasGroup_ = GetComponent<platform::ui::CanvasGroup>();
}

// The slot is kept, while the grid and item are dropped; InventoryWidget::RefreshSlots hands both
// back when it reuses the tile.
void InventoryItemWidget::OnDisable() {
    inventoryWidget_.Reset();
    item_.reset();
}

void InventoryItemWidget::SetItem(const std::shared_ptr<Item>& item) {
    item_ = item;
    Refresh();
}

void InventoryItemWidget::Refresh() {
    const auto label = quantityLabel.Get();
    if (label) label->text = item_ ? std::to_string(item_->Quantity()) : std::string();
}

void InventoryItemWidget::SetSlot(const platform::Ref<InventorySlotWidget>& slot) {
    slot_ = slot;
    ResetPosition();
}

void InventoryItemWidget::ResetPosition() {
    const auto slot = slot_.Get();
    const auto object = gameObject().Get();
    if (!slot || !object) return;
    object->SetParent(slot->gameObject(), false);
    object->transform().SetLocalScale(platform::Vector3::One());
    object->transform().SetLocalPosition(platform::Vector3::Zero());
    if (const auto rect = rect_.Get()) {
        // Anchors and pivot are put back to the centre because OnDrag moves the anchors to the
        // layer's pivot; with those left, a zero anchored position need not be the slot's centre.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {0, 0};
    }
}

void InventoryItemWidget::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (const auto rect = rect_.Get()) pointerOffset_ = rect->ScreenToLocal(eventData.position);
}

// Nothing to prepare here: the offset comes from OnPointerDown and OnDrag does the reparenting
// itself.
void InventoryItemWidget::OnBeginDrag(PointerEventData&) {}

void InventoryItemWidget::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    const auto widget = inventoryWidget_.Get();
    const auto layer = widget ? widget->draggingItemTransform.Get() : nullptr;
    const auto object = gameObject().Get();
    if (!object) return;
    if (layer) object->SetParent(layer->gameObject(), true);
    // While the tile blocks raycasts, the one at the pointer would hit the tile itself instead of
    // the slot below, and OnEndDrag reads that hit.
    if (const auto group = canvasGroup_.Get()) group->blocksRaycasts = false;
    const auto rect = rect_.Get();
    if (!layer || !rect) return;
    // Anchored at the layer's pivot, the tile's pivot lands where the pointer is, less the press offset.
    rect->anchorMin = rect->anchorMax = layer->pivot;
    // With the press at (10, -5) in the tile and the pointer now at (200, 100) in the layer, the
    // tile goes to (190, 105).
    rect->anchoredPosition = layer->ScreenToLocal(eventData.position) - pointerOffset_;
}

void InventoryItemWidget::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Restored ahead of the early returns below, so that every outcome of a left-button drop
    // leaves the tile able to be pressed again.
    if (const auto group = canvasGroup_.Get()) group->blocksRaycasts = true;
    const auto under = eventData.pointerCurrentRaycast.gameObject.Get();
    if (!under) {
        ResetPosition();
        return;
    }
    // The slot or removal area under the pointer, also when the pointer is over a tile it holds.
    const auto slot = under->GetComponentInParent<InventorySlotWidget>().Get();
    if (slot && slot->CanStoreItem(item_)) {
        TrySwapItems(*slot);
        return;
    }
    if (!slot && under->GetComponentInParent<RemoveItemSlotWidget>()) {
        RemoveItem();
        return;
    }
    ResetPosition();
}

void InventoryItemWidget::TrySwapItems(InventorySlotWidget& target) {
    const auto targetTile = target.itemWidget().Get();
    if (targetTile && targetTile->item() == item_) {
        ResetPosition();
        return;
    }
    const auto source = slot_.Get();
    const auto widget = inventoryWidget_.Get();
    const auto itemSystem = widget ? widget->itemSystem() : nullptr;
    if (!source || !itemSystem) {
        platform::Log::Warning("#Inventory# The tile " + name() + " has no slot or item system to move with");
        ResetPosition();
        return;
    }
    const int code = itemSystem->MoveOrSwap(InventoryIdOf(*source), source->slotId(), InventoryIdOf(target),
                                            target.slotId());
    // Tiles move only after the item system accepts, so the grid does not show a move that was
    // refused.
    if (code != ErrorCodes::ItemsNone) {
        core::Debug::Log("errorCode: " + std::to_string(code));
        ResetPosition();
        return;
    }
    if (targetTile) {
        source->SwapItems(target);
    } else {
        // Taking the tile changes its slot_ to the target, which is why the old slot was read into
        // source beforehand and is emptied through it.
        target.SetItem(platform::RefTo<InventoryItemWidget>(*this));
        source->SetItem({});
    }
}

void InventoryItemWidget::RemoveItem() {
    const auto slot = slot_.Get();
    const auto widget = inventoryWidget_.Get();
    const auto itemSystem = widget ? widget->itemSystem() : nullptr;
    if (slot && itemSystem && item_)
        itemSystem->Remove(InventoryIdOf(*slot), slot->slotId(), item_->Quantity());
    if (slot) slot->SetItem({});
    Free();
}

void InventoryItemWidget::Free() {
    const auto object = gameObject().Get();
    if (auto* world = object ? object->GetWorld() : nullptr) world->Destroy(*object);
}

void InventoryItemWidget::Enable() {
    if (const auto object = gameObject().Get()) object->SetActive(true);
}

void InventoryItemWidget::Disable() {
    item_.reset();
    if (const auto object = gameObject().Get()) object->SetActive(false);
}

void InventoryItemWidget::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    const auto widget = inventoryWidget_.Get();
    const auto panel = widget ? widget->itemInfoWidget.Get() : nullptr;
    if (!panel) return;
    // Set before Enable, which fills the labels from the item.
    panel->SetItem(item_);
    panel->Enable();
}

}  // namespace framework_extras::template_ui
