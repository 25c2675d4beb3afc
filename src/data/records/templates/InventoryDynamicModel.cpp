/*
 * Finds, sets and removes the slots of one inventory by passing each call to its slot table.
 * Failed lookups yield the shared null slot, so callers get a reference and need no pointer check.
 */
#include "data/records/templates/InventoryDynamicModel.h"

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace data::records::templates {

const Slot& InventoryDynamicModel::GetSlotByPosition(int position) const {
    const Slot* slot = slots.Find(position);
    return slot ? *slot : Slot::NullSlot();
}

void InventoryDynamicModel::SetSlot(int position, std::string itemId) {
    slots.Set(position, std::move(itemId));
}

void InventoryDynamicModel::RemoveSlot(int position) { slots.Remove(position); }

void InventoryDynamicModel::RemoveSlot(const Slot& slot) { slots.Remove(slot.position); }

void InventoryDynamicModel::SetOrRemoveSlot(int position, std::string itemId) {
    // The test must come before the move, which leaves itemId unspecified. Position 3 with "sword"
    // sets slot 3; position 3 with "" removes it.
    if (itemId.empty())
        RemoveSlot(position);
    else
        SetSlot(position, std::move(itemId));
}

const Slot& InventoryDynamicModel::GetSlotByItemId(std::string_view itemId) const {
    const Slot* slot = slots.FindByItemId(itemId);
    return slot ? *slot : Slot::NullSlot();
}

}  // namespace data::records::templates

SALON_JSON_RECORD_UNIT(data::records::templates::InventoryDynamicModel);
SALON_JSON_DOCUMENT_UNIT(data::records::templates::InventoryDynamicModel);
