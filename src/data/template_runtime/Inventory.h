#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/IModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "data/records/templates/InventoryStaticModel.h"
#include "data/records/templates/Item.h"
#include "data/records/templates/ItemCategory.h"
#include "platform/di/Factory.h"

namespace platform {
class DiContainer;
}

namespace data::template_runtime {

// A template inventory at run time: slots addressed by position, each of the category its definition
// gives, holding item ids that the item warehouse turns into items. A second item of a template already
// inside is stacked onto the first (its quantity, at least 1, is added) instead of taking a slot; the
// stacking ignores "is_stackable" and "stack_size".
class Inventory : public core::mvc::IModel {
  public:
    using Factory = platform::Factory<Inventory(std::shared_ptr<records::templates::InventoryStaticModel>,
                                                std::shared_ptr<records::templates::InventoryDynamicModel>)>;
    using ItemWarehouse = gamedata::IWarehouse<records::templates::Item>;

    Inventory(std::shared_ptr<records::templates::InventoryStaticModel> templateModel,
              std::shared_ptr<records::templates::InventoryDynamicModel> data);

    // Takes the item warehouse and the dynamic game data from the container.
    void Inject(platform::DiContainer& container);
    void UseServices(std::shared_ptr<ItemWarehouse> itemWarehouse,
                     std::shared_ptr<gamedata::IGameDynamicModel> dynamicModel);

    // The record's "id".
    [[nodiscard]] std::string Id() const override;
    void SetId(std::string id) override;
    // Sizes the slot categories for the largest inventory level: slot i takes the i-th "slot_groups" name,
    // or the last one when the list is shorter.
    virtual void Init(std::shared_ptr<records::templates::InventoryStaticModel> templateModel,
                      std::shared_ptr<records::templates::InventoryDynamicModel> data);

    std::shared_ptr<records::templates::InventoryStaticModel> Template;
    std::shared_ptr<records::templates::InventoryDynamicModel> Data;
    std::vector<const records::templates::ItemCategory*> CategoriesAllowed;

    [[nodiscard]] std::string TemplateId() const;
    [[nodiscard]] int Level() const;
    [[nodiscard]] bool IsOwnerAffected() const;
    // "size" and "upgrade_cost" at the record's level; a level beyond the list reads its last entry.
    [[nodiscard]] int Size() const;
    [[nodiscard]] int UpgradeCost() const;

    // The item the slot holds; none for an empty slot or an id the warehouse lacks.
    [[nodiscard]] std::shared_ptr<records::templates::Item> GetItemBySlotPosition(int position) const;
    // The items the slots hold, in slot order.
    [[nodiscard]] std::vector<std::shared_ptr<records::templates::Item>> GetItems() const;
    // The slot's category admits the item (ALL admits any) and the slot is empty or holds an item of the
    // same template.
    [[nodiscard]] bool IsValidSlot(int slotIndex,
                                   const std::shared_ptr<records::templates::Item>& item) const;
    // The lowest valid slot below Size(), or -1.
    [[nodiscard]] int FindFreeValidSlotForItem(const std::shared_ptr<records::templates::Item>& item) const;
    [[nodiscard]] bool CanStoreItem(const std::shared_ptr<records::templates::Item>& item) const;
    // Among the items of that template, the first with a quantity above 0, else the last one, else none.
    [[nodiscard]] std::shared_ptr<records::templates::Item> GetitemByTemplate(
        const std::string& templateName) const;

    // False when no slot admits the item.
    bool AddItem(const std::shared_ptr<records::templates::Item>& item);
    // False for an item already inside; otherwise stacks it or puts it into the slot, and answers true.
    bool DoAddItemAtSlot(int slotPosition, const std::shared_ptr<records::templates::Item>& item);
    // DoAddItemAtSlot when the slot admits the item; false otherwise.
    bool AddItemAtSlot(int slotPosition, const std::shared_ptr<records::templates::Item>& item);

    [[nodiscard]] bool Contains(const std::string& itemId) const;
    [[nodiscard]] std::shared_ptr<records::templates::Item> GetItemById(const std::string& itemId) const;
    // An empty or absent id empties the slot; any other is put into it.
    void SetOrRemoveSlot(int position, const std::optional<std::string>& itemId);
    // Empties the slot and drops its item for good: from the item warehouse and the dynamic game data.
    void RemoveSlot(int slotId);
    // Empty a slot only; the item itself stays where it is registered.
    void Remove(const std::shared_ptr<records::templates::Item>& item);
    void Remove(const records::templates::Slot& slot);
    // The slot of the item, or of the item of its template that it was stacked onto; -1 when no slot holds
    // it. An item whose template is not inside is first registered in the item warehouse.
    [[nodiscard]] int GetSlotPostion(const std::shared_ptr<records::templates::Item>& item);
    [[nodiscard]] int GetSlotPostion(const std::string& itemID) const;

  private:
    std::shared_ptr<ItemWarehouse> items_;
    std::shared_ptr<gamedata::IGameDynamicModel> dynamicModel_;
};

}  // namespace data::template_runtime
