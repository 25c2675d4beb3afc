/*
 * Decides whether the head of a reception's client queue may come out, which needs somewhere for
 * it to go. ShouldDequeue tries the desks of all built receptions first and then the seats of this
 * reception's own waiting area. It only reads the slots and reserves nothing.
 */
#include "salon/rules/reception/ReceptionQueueConditionController.h"

#include "salon/rules/reception/ReceptionController.h"

namespace salon::rules {

ReceptionQueueConditionController::ReceptionQueueConditionController(
    ReceptionController& reception, std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
    std::shared_ptr<Secondary::IWaitingAreaService> waitingAreaService)
    : VeskoZoneSubController(reception),
      reception_(reception),
      zonesSystem_(std::move(zonesSystem)),
      waitingAreaService_(std::move(waitingAreaService)) {}

bool ReceptionQueueConditionController::AnyReceptionHasFreeAttendingPlace(
    const modules::zones::Primary::IZonesSystem& zones) {
    const auto built = zones.Find<ReceptionController>(
        [](const ReceptionController& reception) { return reception.IsBuilt(); });
    for (const auto& reception : built) {
        // The search stops at the first reception with a match. A free client place is not enough:
        // its dependencies must be ready as well.
        const auto place = reception->FindSlotInHierarchy([](const modules::zones::SlotController& slot) {
            return slot.IsFree() && slot.Type() == static_cast<int>(eSlotType::ClientAttending) &&
                   slot.HasDependenciesReady();
        });
        if (place) return true;
    }
    return false;
}

// False while the reception has no waiting area, as before its first OpenQueue, or while that area
// is not built.
bool ReceptionQueueConditionController::WaitingAreaHasFreeSeat() const {
    const auto& area = reception_.WaitingArea();
    if (!area || !area->IsBuilt()) return false;
    return !area->FindSlotsInHierarchy([](const modules::zones::SlotController& slot) {
                    // A seat can belong to a child zone, so its own owner must be built too, not
                    // just the area.
                    const auto owner = slot.OwnerZone();
                    return slot.IsFree() && owner && owner->IsBuilt() &&
                           slot.Type() == static_cast<int>(eSlotType::Client);
                })
                .empty();
}

// With a desk free but one client waiting, the answer rests on the seats alone: one free seat
// gives true, none gives false. A zones system that is gone also leaves only the seats.
bool ReceptionQueueConditionController::ShouldDequeue() const {
    // Clients already waiting keep their turn for the desk before new arrivals.
    const bool someoneWaiting = waitingAreaService_ && waitingAreaService_->IsThereAnyElementWaiting();
    const auto zones = zonesSystem_.lock();
    if (!someoneWaiting && zones && AnyReceptionHasFreeAttendingPlace(*zones)) return true;
    return WaitingAreaHasFreeSeat();
}

}  // namespace salon::rules
