#pragma once

#include <string>
#include <utility>

namespace data::records::templates {

// One inventory slot: the item id held at a position.
class Slot {
  public:
    Slot() = default;
    Slot(int position, std::string itemId) : position(position), itemId(std::move(itemId)) {}

    int position = -1;
    std::string itemId;

    // The one slot answered where no slot exists: position -1, empty item id.
    static const Slot& NullSlot() {
        static const Slot none;
        return none;
    }

    template <class V>
    void Describe(V& v) {
        v("position", position);
        v("itemId", itemId);
    }
};

}  // namespace data::records::templates
