#pragma once

#include <memory>
#include <string_view>

#include "data/records/templates/Item.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace framework_extras::template_ui {

// The inventory screen's information panel: the item's id, type, categories and description key. Any
// press of the primary mouse button while it is open closes it.
class ItemInfoWidget : public platform::Cloneable<ItemInfoWidget> {
  public:
    using Item = data::records::templates::Item;

    platform::Ref<platform::ui::Text> nameLabel;
    platform::Ref<platform::ui::Text> typeLabel;
    platform::Ref<platform::ui::Text> categoriesLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;

    void SetItem(const std::shared_ptr<Item>& item) { item_ = item; }
    const std::shared_ptr<Item>& item() const { return item_; }
    void Enable();
    void Disable();

    static constexpr std::string_view kTypeName = "ItemInfoWidget";
    template <class V>
    void Describe(V& v) {
        v("nameLabel", nameLabel);
        v("typeLabel", typeLabel);
        v("categoriesLabel", categoriesLabel);
        v("descriptionLabel", descriptionLabel);
    }

  protected:
    void Update() override;

  private:
    std::shared_ptr<Item> item_;
};

// Its presence makes its object the inventory screen's removal area.
class RemoveItemSlotWidget : public platform::Cloneable<RemoveItemSlotWidget> {
  public:
    static constexpr std::string_view kTypeName = "RemoveItemSlotWidget";
};

}  // namespace framework_extras::template_ui
