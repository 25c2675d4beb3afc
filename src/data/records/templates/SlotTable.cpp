/*
 * Keeps the slots in a plain vector that is searched linearly, and converts the table to and from
 * a JSON list. Set is the one place that adds a slot, and it looks for the position first, so a
 * position occurs at most once; Assign and the JSON reader go through it to keep that rule.
 */
#include "data/records/templates/SlotTable.h"

#include <algorithm>

#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace data::records::templates {

// The pointer leads into the vector, so use it before the next Set, Remove or Assign, which may
// move or destroy the slot.
const Slot* SlotTable::Find(int position) const {
    const auto it = std::find_if(slots_.begin(), slots_.end(),
                                 [position](const Slot& s) { return s.position == position; });
    return it == slots_.end() ? nullptr : &*it;
}

Slot& SlotTable::Set(int position, std::string itemId) {
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [position](const Slot& s) { return s.position == position; });
    if (it == slots_.end()) {
        slots_.emplace_back(position, std::move(itemId));
        return slots_.back();
    }
    // A known position keeps its place in the order; only its item changes.
    it->itemId = std::move(itemId);
    return *it;
}

bool SlotTable::Remove(int position) {
    return std::erase_if(slots_, [position](const Slot& s) { return s.position == position; }) > 0;
}

// Several positions may hold the same item; the one entered first is returned.
const Slot* SlotTable::FindByItemId(std::string_view itemId) const {
    const auto it =
        std::find_if(slots_.begin(), slots_.end(), [itemId](const Slot& s) { return s.itemId == itemId; });
    return it == slots_.end() ? nullptr : &*it;
}

void SlotTable::Assign(const std::vector<Slot>& listed) {
    slots_.clear();
    // Going through Set merges duplicates: (1,a), (2,b), (1,c) becomes (1,c), (2,b).
    for (const Slot& slot : listed) Set(slot.position, slot.itemId);
}

}  // namespace data::records::templates

// A slot holds only plain members, so the default settings read and write it like the service does.
core::json::Json core::json::JsonAdapter<data::records::templates::SlotTable>::Write(
    const data::records::templates::SlotTable& table) {
    Json out;
    WriteValue(table.List(), out, JsonContext{});
    return out;
}

void core::json::JsonAdapter<data::records::templates::SlotTable>::Read(
    const Json& in, data::records::templates::SlotTable& target) {
    // Read into a separate list first, so that repeated positions are merged by Assign instead of
    // landing in the table directly.
    std::vector<data::records::templates::Slot> listed;
    ReadValue(in, listed, JsonContext{});
    target.Assign(listed);
}
