/*
 * Creates the item types as one group of constants, built in declaration order on the first call
 * to any accessor. Fields lists the same objects by name, which is how Item::Init turns a
 * definition's text into a type.
 */
#include "data/records/templates/ItemType.h"

#include <array>

namespace data::records::templates {

// Built together on first use, so the numbers follow this order.
struct ItemType::All {
    // Add new types at the end, since an insertion shifts the numbers of those below it.
    ItemType none{"NONE"};
    ItemType item{"ITEM"};
    ItemType crafting{"CRAFTING"};
    ItemType petFragment{"PETFRAGMENT"};
    ItemType slotItem{"SLOTITEM"};
    ItemType chest{"CHEST"};
};

const ItemType::All& ItemType::Members() {
    // Initialised once, even under concurrent first calls; the addresses stay fixed, so Item::Type
    // can be a plain pointer.
    static const All all;
    return all;
}

const ItemType& ItemType::NONE() { return Members().none; }
const ItemType& ItemType::ITEM() { return Members().item; }
const ItemType& ItemType::CRAFTING() { return Members().crafting; }
const ItemType& ItemType::PETFRAGMENT() { return Members().petFragment; }
const ItemType& ItemType::SLOTITEM() { return Members().slotItem; }
const ItemType& ItemType::CHEST() { return Members().chest; }

std::span<const core::EnumBaseType::Field> ItemType::Fields() {
    // The span returned below refers to this static array, whose size must match the number of
    // types.
    static const std::array<Field, 6> fields = {{{"NONE", &NONE()},
                                                 {"ITEM", &ITEM()},
                                                 {"CRAFTING", &CRAFTING()},
                                                 {"PETFRAGMENT", &PETFRAGMENT()},
                                                 {"SLOTITEM", &SLOTITEM()},
                                                 {"CHEST", &CHEST()}}};
    return fields;
}

}  // namespace data::records::templates
