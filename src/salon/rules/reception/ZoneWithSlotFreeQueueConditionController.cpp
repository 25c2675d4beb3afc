/*
 * Tests for one free slot of the chosen type in the zone's hierarchy, searching afresh on each
 * call and reserving nothing.
 */
#include "salon/rules/reception/ZoneWithSlotFreeQueueConditionController.h"

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

bool ZoneWithSlotFreeQueueConditionController::ShouldDequeue() const {
    const int type = static_cast<int>(slotType_);
    return veskoZone_.FindSlotInHierarchy([type](const modules::zones::SlotController& slot) {
        return slot.IsFree() && slot.Type() == type;
    }) != nullptr;
}

}  // namespace salon::rules
