/*
 * Answers what an inventory holds and changes it, working on slot records that carry only item
 * ids; the item warehouse turns those ids into items. Adding runs from FindFreeValidSlotForItem
 * through IsValidSlot to DoAddItemAtSlot, which either raises the quantity of an item of the same
 * template or writes the id into the slot. The warehouse and the dynamic game data are not
 * constructor arguments, so Inject or UseServices has to run before items can be looked up. Until
 * then, or without a record, lookups find nothing.
 */
#include "data/template_runtime/Inventory.h"

#include <algorithm>
#include <utility>

#include "data/records/ListReads.h"
#include "platform/di/DiContainer.h"

namespace data::template_runtime {

// Init is virtual, but a constructor runs the one of the class being built, as every override must allow.
Inventory::Inventory(std::shared_ptr<records::templates::InventoryStaticModel> templateModel,
                     std::shared_ptr<records::templates::InventoryDynamicModel> data) {
    Inventory::Init(std::move(templateModel), std::move(data));
}

void Inventory::Inject(platform::DiContainer& container) {
    items_ = container.Resolve<ItemWarehouse>();
    dynamicModel_ = container.Resolve<gamedata::IGameDynamicModel>();
}

// Sets the same two pointers as Inject without needing a container; whichever of the two runs last
// wins.
void Inventory::UseServices(std::shared_ptr<ItemWarehouse> itemWarehouse,
                            std::shared_ptr<gamedata::IGameDynamicModel> dynamicModel) {
    items_ = std::move(itemWarehouse);
    dynamicModel_ = std::move(dynamicModel);
}

std::string Inventory::Id() const { return Data ? Data->id.value_or("") : std::string(); }

void Inventory::SetId(std::string id) {
    if (Data) Data->id = std::move(id);
}

void Inventory::Init(std::shared_ptr<records::templates::InventoryStaticModel> templateModel,
                     std::shared_ptr<records::templates::InventoryDynamicModel> data) {
    Template = std::move(templateModel);
    Data = std::move(data);
    // Cleared before the early return, so that a second Init with a definition that has no sizes
    // does not keep the categories of the previous one.
    CategoriesAllowed.clear();
    if (!Template || !Template->size || Template->size->empty()) return;
    // The last "size" entry counts here, whatever the record's level; a negative entry gives no
    // slots. With sizes 2 and 4 and the groups A and B, the table becomes A, B, B, B.
    const int slots = std::max(Template->size->back(), 0);
    std::vector<const records::templates::ItemCategory*> groups;
    if (Template->slot_groups)
        groups = core::EnumBaseType::Parse<records::templates::ItemCategory>(*Template->slot_groups);
    // Without any group, each slot gets NONE; otherwise the last group is the filler for the slots
    // beyond the list.
    const records::templates::ItemCategory* last =
        groups.empty() ? &records::templates::ItemCategory::NONE() : groups.back();
    CategoriesAllowed.reserve(static_cast<std::size_t>(slots));
    for (int i = 0; i < slots; ++i) {
        const auto index = static_cast<std::size_t>(i);
        CategoriesAllowed.push_back(index < groups.size() ? groups[index] : last);
    }
}

std::string Inventory::TemplateId() const { return Data ? Data->templateId.value_or("") : std::string(); }
int Inventory::Level() const { return Data ? Data->level : 0; }
bool Inventory::IsOwnerAffected() const { return Template && Template->affect_owner; }
int Inventory::Size() const { return Template ? records::ClampedItemOr(Template->size, Level(), 0) : 0; }
int Inventory::UpgradeCost() const {
    return Template ? records::ClampedItemOr(Template->upgrade_cost, Level(), 0) : 0;
}

std::shared_ptr<records::templates::Item> Inventory::GetItemBySlotPosition(int position) const {
    if (!Data || !items_) return nullptr;
    const records::templates::Slot& slot = Data->GetSlotByPosition(position);
    // An empty item id is the mark of an empty slot, so it is tested before the warehouse is
    // asked.
    if (slot.itemId.empty()) return nullptr;
    return items_->Find(std::optional<std::string>(slot.itemId));
}

std::vector<std::shared_ptr<records::templates::Item>> Inventory::GetItems() const {
    std::vector<std::shared_ptr<records::templates::Item>> held;
    if (!Data || !items_) return held;
    for (const records::templates::Slot& slot : Data->slots.List()) {
        if (slot.itemId.empty()) continue;
        if (auto item = items_->Find(std::optional<std::string>(slot.itemId)))
            held.push_back(std::move(item));
    }
    return held;
}

bool Inventory::IsValidSlot(int slotIndex, const std::shared_ptr<records::templates::Item>& item) const {
    // The upper bound is the category table, which is built from the last "size" entry. The limit
    // for the current level is applied in FindFreeValidSlotForItem.
    if (!item || !Data || slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= CategoriesAllowed.size())
        return false;
    const records::templates::ItemCategory* category = CategoriesAllowed[static_cast<std::size_t>(slotIndex)];
    // ALL is tested first, so the item is asked for its categories only when the slot is
    // restricted, and a null category is never dereferenced.
    if (!records::templates::ItemCategory::ALL().Equals(category) &&
        !(category && item->HasCategory(*category)))
        return false;
    if (Data->GetSlotByPosition(slotIndex).itemId.empty()) return true;
    // A slot whose id the warehouse cannot resolve counts as occupied by something unknown and
    // refuses the item, even one of the same template.
    const auto held = GetItemBySlotPosition(slotIndex);
    return held && held->TemplateId() == item->TemplateId();
}

int Inventory::FindFreeValidSlotForItem(const std::shared_ptr<records::templates::Item>& item) const {
    // Only the slots of the current level are searched: with sizes 2 and 4 and a level that reads
    // 2, slots 0 and 1 are tried although the table has four entries. Taking the smaller number
    // also keeps the index inside the table. The slot returned may already hold an item of the
    // same template.
    const int slots = std::min(Size(), static_cast<int>(CategoriesAllowed.size()));
    for (int i = 0; i < slots; ++i) {
        if (IsValidSlot(i, item)) return i;
    }
    return -1;
}

// Can be true with no empty slot left, since a slot holding the same template is valid for
// stacking.
bool Inventory::CanStoreItem(const std::shared_ptr<records::templates::Item>& item) const {
    return FindFreeValidSlotForItem(item) != -1;
}

std::shared_ptr<records::templates::Item> Inventory::GetitemByTemplate(
    const std::string& templateName) const {
    std::shared_ptr<records::templates::Item> last;
    if (!Data || !items_) return last;
    for (const records::templates::Slot& slot : Data->slots.List()) {
        if (slot.itemId.empty()) continue;
        auto item = items_->Find(std::optional<std::string>(slot.itemId));
        if (!item || item->TemplateId() != templateName) continue;
        // An item with nothing left is only remembered, as a later slot may hold a better match.
        // Quantities 0, 0 and 5 give the third item; 0 and 0 give the second. Because a used-up
        // item is still returned, DoAddItemAtSlot refills it and takes no new slot.
        if (item->Quantity() > 0) return item;
        last = std::move(item);
    }
    return last;
}

// Also false when a slot was found but DoAddItemAtSlot refuses the item, because it has no id or
// is already inside.
bool Inventory::AddItem(const std::shared_ptr<records::templates::Item>& item) {
    const int slot = FindFreeValidSlotForItem(item);
    return slot != -1 && DoAddItemAtSlot(slot, item);
}

bool Inventory::DoAddItemAtSlot(int slotPosition, const std::shared_ptr<records::templates::Item>& item) {
    // An item without an id could never be found in its slot again.
    if (!item || !Data || item->Id().empty() || Contains(item->Id())) return false;
    // When stacking, the slot position is ignored and the id of the incoming item is not stored,
    // so Contains stays false for it afterwards. An existing quantity of 3 becomes 8 with an item
    // of quantity 5, and 4 with one of quantity 0.
    if (const auto stack = GetitemByTemplate(item->TemplateId())) {
        stack->SetQuantity(stack->Quantity() + std::max(item->Quantity(), 1));
        return true;
    }
    // Only the id is written. The item is not registered here, so the lookups find it only if the
    // item warehouse knows it.
    Data->SetSlot(slotPosition, item->Id());
    return true;
}

bool Inventory::AddItemAtSlot(int slotPosition, const std::shared_ptr<records::templates::Item>& item) {
    // The check has to come first: DoAddItemAtSlot tests neither the position nor the category.
    return IsValidSlot(slotPosition, item) && DoAddItemAtSlot(slotPosition, item);
}

bool Inventory::Contains(const std::string& itemId) const {
    // Looks at slot ids alone, so an id the warehouse lacks still counts as inside. The empty id
    // is excluded because empty slots carry it.
    return Data && !itemId.empty() && Data->slots.FindByItemId(itemId) != nullptr;
}

std::shared_ptr<records::templates::Item> Inventory::GetItemById(const std::string& itemId) const {
    // An item the warehouse knows but no slot here holds is not returned.
    if (!Contains(itemId) || !items_) return nullptr;
    return items_->Find(std::optional<std::string>(itemId));
}

void Inventory::SetOrRemoveSlot(int position, const std::optional<std::string>& itemId) {
    if (Data) Data->SetOrRemoveSlot(position, itemId.value_or(""));
}

void Inventory::RemoveSlot(int slotId) {
    if (!Data) return;
    // The id is copied before the slot is emptied, since it is still needed afterwards to drop the
    // item from the two services.
    const std::string itemId = Data->GetSlotByPosition(slotId).itemId;
    Data->RemoveSlot(slotId);
    if (itemId.empty()) return;
    if (items_) items_->Unregister(itemId);
    if (dynamicModel_) dynamicModel_->RemoveItem(itemId);
}

void Inventory::Remove(const std::shared_ptr<records::templates::Item>& item) {
    // Contains also guarantees that Data is set for the next line. An item that was stacked onto
    // another is not found under its own id, so the call changes nothing for it.
    if (!item || !Contains(item->Id())) return;
    Data->RemoveSlot(Data->GetSlotByItemId(item->Id()));
}

void Inventory::Remove(const records::templates::Slot& slot) {
    // Only the position counts; the item id in the given slot is not compared with what is stored
    // there.
    if (Data) Data->RemoveSlot(slot.position);
}

int Inventory::GetSlotPostion(const std::shared_ptr<records::templates::Item>& item) {
    if (!item) return -1;
    const auto stack = GetitemByTemplate(item->TemplateId());
    // The item was merged into another one of its template, so the slot is looked up under the id
    // of that other item.
    if (stack && stack->Id() != item->Id()) return GetSlotPostion(stack->Id());
    // No match by template can also mean that a slot holds the id while the warehouse lacks the
    // item. If slot 2 holds "a" and "a" is unknown, the item is registered and the answer is still
    // 2.
    if (!stack && items_) items_->Register(item->Id(), item);
    return GetSlotPostion(item->Id());
}

int Inventory::GetSlotPostion(const std::string& itemID) const {
    // Position 0 is a real slot, which is why a missing item is reported as -1.
    if (!Contains(itemID)) return -1;
    return Data->GetSlotByItemId(itemID).position;
}

}  // namespace data::template_runtime
