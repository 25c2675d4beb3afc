#pragma once

#include <string_view>
#include <vector>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonFwd.h"
#include "data/records/templates/Slot.h"

namespace data::records::templates {

// An inventory's slots by position, in the order the positions were first entered. In JSON it is the list
// of its slots; reading a list replaces the table (a position listed twice keeps the later slot).
class SlotTable {
  public:
    [[nodiscard]] const Slot* Find(int position) const;
    Slot& Set(int position, std::string itemId);
    bool Remove(int position);
    [[nodiscard]] const Slot* FindByItemId(std::string_view itemId) const;
    [[nodiscard]] int Count() const { return static_cast<int>(slots_.size()); }
    [[nodiscard]] const std::vector<Slot>& List() const { return slots_; }
    void Assign(const std::vector<Slot>& listed);

  private:
    std::vector<Slot> slots_;
};

}  // namespace data::records::templates

template <>
struct core::json::JsonAdapter<data::records::templates::SlotTable> {
    static Json Write(const data::records::templates::SlotTable& table);
    static void Read(const Json& in, data::records::templates::SlotTable& target);
};
