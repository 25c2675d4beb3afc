#pragma once

#include <memory>
#include <vector>

#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneSlotsSubController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

struct ZonesCoreExtension {
    // The first slot, in the slots' order, that passes the filter; null when none does.
    [[nodiscard]] static std::shared_ptr<modules::zones::SlotController> FindSlot(
        const std::vector<std::shared_ptr<modules::zones::SlotController>>& slots,
        const modules::zones::ZoneSlotsSubController::Filter& filter);
    // The next work area in the cycle ZezuvIder -> CoffeeShop -> ZezuvIder; None gives ZezuvIder.
    [[nodiscard]] static eWorkAreaType Next(eWorkAreaType area);
};

}  // namespace salon::rules
