/*
 * Answers questions about the three resource and amount slots of a sales record, where a resource
 * of "-" marks its slot as unused.
 */
#include "data/records/sales/InAppStaticModel.h"

#include <algorithm>

namespace {

// An optional without a value also compares unequal to "-", so an absent resource counts as
// filled.
bool IsFilledSlot(const std::optional<std::string>& resource) { return resource != "-"; }

}  // namespace

// Looks from the last slot down and returns the position of the highest filled one: "gold", "-",
// "-" gives 1, and "-", "gold", "-" gives 2.
int data::records::sales::InAppStaticModel::GetResourcesCount() const {
    if (IsFilledSlot(resource3)) return 3;
    if (IsFilledSlot(resource2)) return 2;
    if (IsFilledSlot(resource1)) return 1;
    return 0;
}

// The index is zero-based and the slot comes back as stored, so an unused one yields "-" and only
// an index outside 0 to 2 yields none.
std::optional<std::string> data::records::sales::InAppStaticModel::GetResourceType(int index) const {
    switch (index) {
        case 0:
            return resource1;
        case 1:
            return resource2;
        case 2:
            return resource3;
        default:
            return std::nullopt;
    }
}

int data::records::sales::InAppStaticModel::GetResourceAmount(int index) const {
    switch (index) {
        case 0:
            return amount1;
        case 1:
            return amount2;
        case 2:
            return amount3;
        default:
            return 0;
    }
}

bool data::records::sales::InAppStaticModel::IsWarehouseFilled(std::string_view resourceName) const {
    // Without a list no warehouse counts as filled; with one, the name must match an entry
    // exactly, letter case included.
    if (!fill_warehouses) return false;
    return std::find(fill_warehouses->begin(), fill_warehouses->end(), resourceName) !=
           fill_warehouses->end();
}
