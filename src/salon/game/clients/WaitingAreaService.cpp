/*
 * Keeps waiting clients in arrival order and moves them on from Tick. A tick first ages everyone
 * and handles timeouts, then offers a place to the head of the queue, and only at the end erases
 * those who are done. The two lists work together: an element noted in elementsToRemove_ is still
 * in elementsInQueue_ until that last step, so the note is what keeps it from being handled twice.
 */
#include "salon/game/clients/WaitingAreaService.h"

#include <algorithm>

#include "modules/zones/SlotController.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::clients {

// An empty finder is replaced by the default here, so FindPlace can call it without a test.
WaitingAreaService::WaitingAreaService(std::shared_ptr<time::ReceptionService> receptionService,
                                       FreeAttendingSlotOf freeAttendingSlotOf)
    : receptionService_(std::move(receptionService)),
      freeAttendingSlotOf_(freeAttendingSlotOf ? std::move(freeAttendingSlotOf) : FindFreeAttendingSlot) {}

void WaitingAreaService::Initialize() {
    elementsInQueue_.clear();
    elementsToRemove_.clear();
}

void WaitingAreaService::Dispose() {
    elementsInQueue_.clear();
    elementsToRemove_.clear();
}

void WaitingAreaService::AddElementToQueue(const Element& element) {
    if (!element) return;
    // An element already queued keeps its place and is not added twice, but OnWaitStart is called
    // on it again.
    if (std::ranges::find(elementsInQueue_, element) == elementsInQueue_.end())
        elementsInQueue_.push_back(element);
    element->OnWaitStart();
}

void WaitingAreaService::Tick(float deltaTime) {
    if (elementsInQueue_.empty()) return;

    // A copy: an element told it timed out may re-enter or empty the queue.
    const auto elements = elementsInQueue_;
    for (const auto& element : elements) {
        element->Tick(deltaTime);
        // Reaching the limit exactly counts: with a maximum of 10, a wait of 10 times out.
        if (element->TimeWaiting() >= element->GetMaxWaitTime() && !IsNotedForRemoval(element)) {
            NoteForRemoval(element);
            element->OnWaitTimeOut();
        }
    }

    if (!elementsInQueue_.empty()) {
        // The head is read from the live queue, not the copy, since the timeout callbacks may have
        // changed it. If A and B wait and A has just timed out, nobody is placed now; B becomes
        // head and gets its chance on the next tick.
        const auto head = elementsInQueue_.front();
        if (!IsNotedForRemoval(head)) {
            if (const auto slot = FindPlace()) {
                NoteForRemoval(head);
                head->OnWaitFinished(slot);
            }
        }
    }

    // Erasing is left until no loop or callback is running. An element that has already left the
    // queue is simply not found.
    for (const auto& element : elementsToRemove_) std::erase(elementsInQueue_, element);
    elementsToRemove_.clear();
}

std::shared_ptr<modules::zones::SlotController> WaitingAreaService::FindPlace() const {
    if (!receptionService_) return nullptr;
    for (const auto& [area, reception] : receptionService_->ReceptionByAreas) {
        if (!reception) continue;
        if (auto slot = freeAttendingSlotOf_(reception)) return slot;
    }
    return nullptr;
}

std::shared_ptr<modules::zones::SlotController> WaitingAreaService::FindFreeAttendingSlot(
    const std::shared_ptr<time::IReceptionQueue>& reception) {
    const auto queue = std::dynamic_pointer_cast<time::ReceptionControllerQueue>(reception);
    // Reception queues of another kind, or without a controller, offer no place.
    if (!queue || !queue->Controller()) return nullptr;
    return queue->Controller()->FindSlotInHierarchy([](const modules::zones::SlotController& slot) {
        return slot.Type() == static_cast<int>(rules::eSlotType::ClientAttending) && slot.IsFree() &&
               slot.HasDependenciesReady();
    });
}

void WaitingAreaService::NoteForRemoval(const Element& element) {
    if (!IsNotedForRemoval(element)) elementsToRemove_.push_back(element);
}

bool WaitingAreaService::IsNotedForRemoval(const Element& element) const {
    return std::ranges::find(elementsToRemove_, element) != elementsToRemove_.end();
}

}  // namespace salon::game::clients
