/*
 * Shared groundwork for zone actions: injection fetches the registry, and slot actions then
 * resolve their zone and slot from the current parameter values.
 */
#include "modules/zones/actions/ZoneFlowBaseAction.h"

#include <string>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::zones::actions {

void ZoneFlowBaseAction::Inject(platform::DiContainer& container) {
    // May leave the registry null, so lookups test it before use.
    zonesSystem = container.TryResolve<Primary::IZonesSystem>();
}

void ZoneSlotAction::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("zoneId"), zoneId);
    v(platform::fsm::Required("slotId"), slotId);
}

// Looks the slot up afresh on each call and keeps nothing. Null covers a missing registry, zone,
// slot list or slot; the last two are logged here.
std::shared_ptr<SlotController> ZoneSlotAction::FindSlot() const {
    const auto zone = zonesSystem ? zonesSystem->Find(zoneId.Value()) : nullptr;
    if (!zone) return nullptr;
    auto slot = zone->Slots() ? zone->Slots()->FindSlot(slotId.Value()) : nullptr;
    if (!slot) {
        platform::Log::Error("Unable to find slot " + std::to_string(slotId.Value()) + " from zone " +
                             zoneId.Value());
    }
    return slot;
}

void ZoneSlotAction::LogMissing(const char* what) const {
    platform::Log::Error(std::string(what) + " " + std::to_string(slotId.Value()) +
                         ". No slot found with that id in zone " + zoneId.Value());
}

}  // namespace modules::zones::actions
