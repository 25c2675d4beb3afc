/*
 * Stateless helpers for searching slots and stepping through work areas.
 */
#include "salon/rules/zones/ZonesCoreExtension.h"

namespace salon::rules {

std::shared_ptr<modules::zones::SlotController> ZonesCoreExtension::FindSlot(
    const std::vector<std::shared_ptr<modules::zones::SlotController>>& slots,
    const modules::zones::ZoneSlotsSubController::Filter& filter) {
    for (const auto& slot : slots) {
        // Null slots are skipped, and an empty filter accepts the first real slot.
        if (slot && (!filter || filter(*slot))) return slot;
    }
    return nullptr;
}

eWorkAreaType ZonesCoreExtension::Next(eWorkAreaType area) {
    // The modulo wraps past the last area; results below CoffeeShop become ZezuvIder, so None is
    // not returned.
    const int next = (static_cast<int>(area) + 1) % kWorkAreaTypeCount;
    return next < static_cast<int>(eWorkAreaType::CoffeeShop) ? eWorkAreaType::ZezuvIder
                                                              : static_cast<eWorkAreaType>(next);
}

}  // namespace salon::rules
