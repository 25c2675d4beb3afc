#pragma once

#include <memory>
#include <string_view>

#include "data/records/templates/Item.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/values/Vector.h"

namespace framework_extras::template_ui {

class InventorySlotWidget;
class InventoryWidget;

// An item tile of an inventory grid: its quantity; dragged with the primary button onto another slot it
// moves or exchanges the items through the item system, onto the removal area it removes the stack, and
// anywhere else it goes back. A click opens the grid's information panel on its item.
class InventoryItemWidget : public platform::Cloneable<InventoryItemWidget>,
                            public platform::ui::IPointerClickHandler,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IBeginDragHandler,
                            public platform::ui::IDragHandler,
                            public platform::ui::IEndDragHandler {
  public:
    using Item = data::records::templates::Item;

    platform::Ref<platform::ui::Image> icon;
    platform::Ref<platform::ui::Text> quantityLabel;

    void SetItem(const std::shared_ptr<Item>& item);
    void Refresh();
    void SetInventoryWidget(const platform::Ref<InventoryWidget>& widget) { inventoryWidget_ = widget; }
    void SetSlot(const platform::Ref<InventorySlotWidget>& slot);
    // Back under its slot, at its centre and unit scale.
    void ResetPosition();
    void TrySwapItems(InventorySlotWidget& target);
    void RemoveItem();
    // Destroys the tile's object.
    void Free();
    void Enable();
    void Disable();

    const std::shared_ptr<Item>& item() const { return item_; }
    const platform::Ref<InventorySlotWidget>& slot() const { return slot_; }
    const platform::Ref<InventoryWidget>& inventoryWidget() const { return inventoryWidget_; }

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;
    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    static constexpr std::string_view kTypeName = "InventoryItemWidget";
    template <class V>
    void Describe(V& v) {
        v("icon", icon);
        v("quantityLabel", quantityLabel);
    }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    platform::Ref<platform::ui::RectTransform> rect_;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup_;
    platform::Vector2 pointerOffset_;
    platform::Ref<InventoryWidget> inventoryWidget_;
    std::shared_ptr<Item> item_;
    platform::Ref<InventorySlotWidget> slot_;
};

}  // namespace framework_extras::template_ui
