/*
 * Tracks who holds a slot and whether the slots it depends on are occupied. The view names the
 * dependency, and the owner zone's slot list maps that view back to a controller. The zone comes
 * in as a weak pointer, so it is tested before use.
 */
#include "modules/zones/SlotController.h"

#include <utility>

#include "modules/zones/ZoneController.h"
#include "platform/log/Log.h"

namespace modules::zones {

SlotController::SlotController(std::weak_ptr<ZoneController> ownerZone, SlotModel model,
                               std::shared_ptr<Secondary::ISlotEventsListener> listener)
    : ownerZone_(std::move(ownerZone)), model_(model), listener_(std::move(listener)) {}

std::string SlotController::ZoneType() const {
    const auto zone = OwnerZone();
    return zone ? zone->model()->templateModel->zoneType : std::string();
}

bool SlotController::HasDependenciesReady() const {
    const auto zone = OwnerZone();
    const SlotController* current = this;
    std::shared_ptr<SlotController> held;  // keeps `current` alive past its lookup
    // Each step follows one dependency; more steps than the zone has slots means the authored chain
    // loops, which would otherwise never end.
    const std::size_t limit = zone && zone->Slots() ? zone->Slots()->Count() : 0;
    for (std::size_t steps = 0;; ++steps) {
        const auto* view = current->view_.Get();
        const auto dependency = view ? view->SlotDependency() : platform::Ref<Secondary::ISlotView>();
        if (!dependency) return true;
        if (!zone || !zone->Slots()) return false;
        const auto slot = zone->Slots()->FindSlot(*dependency.Get());
        if (!slot || !slot->IsPersonInSlot()) return false;
        // A chain without a loop in a zone of n slots has at most n - 1 dependencies and never
        // gets here. Two occupied slots that depend on each other are caught at step 2.
        if (steps >= limit) {
            platform::Log::Error("#Zones# Slot dependencies of zone " + zone->model()->id + " form a loop");
            return false;
        }
        held = slot;
        current = held.get();
    }
}

// Records the person but leaves isPersonInSlot as it is: being assigned is not yet being in the
// slot.
void SlotController::Associate(int personId) {
    model_.personId = personId;
    if (listener_) listener_->OnSlotAssigned(*this);
}

void SlotController::Free() {
    model_.isPersonInSlot = false;
    model_.personId = SlotModel::NO_PERSON_ID;
    if (listener_) listener_->OnSlotFreed(*this);
}

}  // namespace modules::zones
