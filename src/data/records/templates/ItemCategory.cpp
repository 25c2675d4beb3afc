/*
 * Creates the item categories as one group of constants and hands them out by reference. Each
 * named accessor goes through Members, so whichever is called first builds the whole group in
 * declaration order. Fields pairs the same objects with their names for lookup by text. A new
 * category therefore needs a member, an accessor and a table entry.
 */
#include "data/records/templates/ItemCategory.h"

#include <array>

namespace data::records::templates {

// Built together on first use, so the numbers follow this order.
struct ItemCategory::All {
    // Members are initialised in the order they are declared, whatever the accessors' order of
    // use. Inserting or moving one shifts the numbers of those after it.
    ItemCategory none{"NONE"};
    ItemCategory weapon{"WEAPON"};
    ItemCategory shield{"SHIELD"};
    ItemCategory head{"HEAD"};
    ItemCategory chest{"CHEST"};
    ItemCategory feet{"FEET"};
    ItemCategory oneHand{"ONE_HAND"};
    ItemCategory equippable{"EQUIPPABLE"};
    ItemCategory consumable{"CONSUMABLE"};
    ItemCategory crafting{"CRAFTING"};
    ItemCategory fragments{"FRAGMENTS"};
    ItemCategory all{"ALL"};
};

const ItemCategory::All& ItemCategory::Members() {
    // The language guarantees a single initialisation even when threads race for the first call.
    // The objects then stay at fixed addresses until static destruction, which lets Item keep
    // plain pointers to them.
    static const All all;
    return all;
}

const ItemCategory& ItemCategory::NONE() { return Members().none; }
const ItemCategory& ItemCategory::WEAPON() { return Members().weapon; }
const ItemCategory& ItemCategory::SHIELD() { return Members().shield; }
const ItemCategory& ItemCategory::HEAD() { return Members().head; }
const ItemCategory& ItemCategory::CHEST() { return Members().chest; }
const ItemCategory& ItemCategory::FEET() { return Members().feet; }
const ItemCategory& ItemCategory::ONE_HAND() { return Members().oneHand; }
const ItemCategory& ItemCategory::EQUIPPABLE() { return Members().equippable; }
const ItemCategory& ItemCategory::CONSUMABLE() { return Members().consumable; }
const ItemCategory& ItemCategory::CRAFTING() { return Members().crafting; }
const ItemCategory& ItemCategory::FRAGMENTS() { return Members().fragments; }
const ItemCategory& ItemCategory::ALL() { return Members().all; }

std::span<const core::EnumBaseType::Field> ItemCategory::Fields() {
    // The array is static because the returned span only points at it. Its size must grow with the
    // list, as a thirteenth entry in an array of 12 does not compile.
    static const std::array<Field, 12> fields = {{{"NONE", &NONE()},
                                                  {"WEAPON", &WEAPON()},
                                                  {"SHIELD", &SHIELD()},
                                                  {"HEAD", &HEAD()},
                                                  {"CHEST", &CHEST()},
                                                  {"FEET", &FEET()},
                                                  {"ONE_HAND", &ONE_HAND()},
                                                  {"EQUIPPABLE", &EQUIPPABLE()},
                                                  {"CONSUMABLE", &CONSUMABLE()},
                                                  {"CRAFTING", &CRAFTING()},
                                                  {"FRAGMENTS", &FRAGMENTS()},
                                                  {"ALL", &ALL()}}};
    return fields;
}

}  // namespace data::records::templates
