#include "salon/game/clients/WaitingAreaService.h"

#include <algorithm>

#include "modules/zones/SlotController.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::clients {

WaitingAreaService::WaitingAreaService(std::shared_ptr<time::ReceptionService> receptionService,
                                       FreeAttendingSlotOf freeAttendingSlotOf)
    : _receptionService(std::move(receptionService)),
      _freeAttendingSlotOf(freeAttendingSlotOf ? std::move(freeAttendingSlotOf) : FindFreeAttendingSlot) {}

void WaitingAreaService::Initialize() {
    _elementsInQueue.clear();
    _elementsToRemove.clear();
}

void WaitingAreaService::Dispose() {
    _elementsInQueue.clear();
    _elementsToRemove.clear();
}

void WaitingAreaService::AddElementToQueue(const Element& element) {
    if (!element) return;
    if (std::ranges::find(_elementsInQueue, element) == _elementsInQueue.end())
        _elementsInQueue.push_back(element);
    element->OnWaitStart();
}

void WaitingAreaService::Tick(float deltaTime) {
    if (_elementsInQueue.empty()) return;

    // A copy: an element told it timed out may re-enter or empty the queue.
    const auto elements = _elementsInQueue;
    for (const auto& element : elements) {
        element->Tick(deltaTime);
        if (element->TimeWaiting() >= element->GetMaxWaitTime() && !IsNotedForRemoval(element)) {
            NoteForRemoval(element);
            element->OnWaitTimeOut();
        }
    }

    if (!_elementsInQueue.empty()) {
        const auto head = _elementsInQueue.front();
        if (!IsNotedForRemoval(head)) {
            if (const auto slot = FindPlace()) {
                NoteForRemoval(head);
                head->OnWaitFinished(slot);
            }
        }
    }

    for (const auto& element : _elementsToRemove) std::erase(_elementsInQueue, element);
    _elementsToRemove.clear();
}

std::shared_ptr<modules::zones::SlotController> WaitingAreaService::FindPlace() const {
    if (!_receptionService) return nullptr;
    for (const auto& [area, reception] : _receptionService->ReceptionByAreas) {
        if (!reception) continue;
        if (auto slot = _freeAttendingSlotOf(reception)) return slot;
    }
    return nullptr;
}

std::shared_ptr<modules::zones::SlotController> WaitingAreaService::FindFreeAttendingSlot(
    const std::shared_ptr<time::IReceptionQueue>& reception) {
    const auto queue = std::dynamic_pointer_cast<time::ReceptionControllerQueue>(reception);
    if (!queue || !queue->Controller()) return nullptr;
    return queue->Controller()->FindSlotInHierarchy([](const modules::zones::SlotController& slot) {
        return slot.Type() == static_cast<int>(rules::eSlotType::ClientAttending) && slot.IsFree() &&
               slot.HasDependenciesReady();
    });
}

void WaitingAreaService::NoteForRemoval(const Element& element) {
    if (!IsNotedForRemoval(element)) _elementsToRemove.push_back(element);
}

bool WaitingAreaService::IsNotedForRemoval(const Element& element) const {
    return std::ranges::find(_elementsToRemove, element) != _elementsToRemove.end();
}

}  // namespace salon::game::clients
