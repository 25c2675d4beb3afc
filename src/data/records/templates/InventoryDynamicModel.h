#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonRecordUnit.h"
#include "data/records/templates/Slot.h"
#include "data/records/templates/SlotTable.h"

namespace data::records::templates {

// One inventory of the player. "slots" is a list in JSON; reading it replaces every slot.
class InventoryDynamicModel {
  public:
    virtual ~InventoryDynamicModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> templateId;
    int level = 0;
    SlotTable slots;

    // The slot at the position, or Slot::NullSlot().
    [[nodiscard]] const Slot& GetSlotByPosition(int position) const;
    // Creates the slot at the position when missing, then sets its item id.
    void SetSlot(int position, std::string itemId);
    void RemoveSlot(int position);
    void RemoveSlot(const Slot& slot);
    // Removes the slot for an empty item id, sets it otherwise.
    void SetOrRemoveSlot(int position, std::string itemId);
    // The first slot in table order holding the id, or Slot::NullSlot().
    [[nodiscard]] const Slot& GetSlotByItemId(std::string_view itemId) const;
    [[nodiscard]] int Count() const { return slots.Count(); }

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("level", level);
        v("slots", slots);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::InventoryDynamicModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(data::records::templates::InventoryDynamicModel);
