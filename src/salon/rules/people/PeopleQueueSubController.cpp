/*
 * Stands for a person in a queue: the queue calls in with positions and endings, and these become
 * movement and events for the person's state machine. It also answers how long the person will
 * wait, from the base time, a bonus factor and the waiting room. Initialize must run before
 * waiting rooms are recognised, as it fills their ids. Person and queue are both held weakly, so
 * neither is kept alive from here.
 */
#include "salon/rules/people/PeopleQueueSubController.h"

#include <algorithm>

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/queue/QueueController.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/VeskoZoneConstants.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::rules {

PeopleQueueSubController::PeopleQueueSubController(VeskoPeopleController& people)
    : people_(people.weak_from_this()) {}

void PeopleQueueSubController::Inject(platform::DiContainer& container) {
    // Each is replaced only when the container has one, so values set beforehand survive.
    if (auto settings = container.TryResolve<ZoneTimersSettings>()) timersSettings = std::move(settings);
    if (auto bonuses = container.TryResolve<IBonusService>()) bonusService = std::move(bonuses);
}

std::shared_ptr<VeskoPeopleController> PeopleQueueSubController::People() const {
    return std::static_pointer_cast<VeskoPeopleController>(people_.lock());
}

void PeopleQueueSubController::SendEvent(std::string_view eventName) const {
    if (const auto people = People()) people->SendEvent(eventName);
}

void PeopleQueueSubController::ForgetQueue() {
    // The entry time is left as it was, so EnterQueueTime still gives the last joining time after
    // the queue is left.
    currentQueue_.reset();
    isInQueue_ = false;
}

// A bonus of 0 gives the factor 1, which counts as no custom wait; outside a waiting room the
// factor must be above 1.
bool PeopleQueueSubController::HasCustomTimeOut() const { return IsInWaitingRoom() || bonusTimeOut > 1; }

void PeopleQueueSubController::OnAssignQueuePosition(platform::Vector3 worldPoint) {
    // A seated person gets neither the move nor the event.
    if (IsInWaitingRoom()) return;
    const auto people = People();
    if (!people) return;
    if (const auto& navigation = people->Navigation(); navigation && people->BaseView().Get())
        navigation->MoveTo(worldPoint);
    // Sent even when there is no navigation or view to move, so the machine still learns of the
    // new position.
    people->SendEvent(QUEUE_NEW_QUEUE_POSITION);
}

void PeopleQueueSubController::OnFinishQueue() {
    // The event goes out before the queue is forgotten, so whatever handles it during the call can
    // still read the queue and the time spent in it. Closing and timing out keep the same order.
    SendEvent(FINISH_QUEUE);
    ForgetQueue();
}

void PeopleQueueSubController::OnCloseQueue() {
    SendEvent(QUEUE_CLOSE);
    ForgetQueue();
}

void PeopleQueueSubController::OnQueueWaitTimeOut() {
    SendEvent(QUEUE_TIMEOUT);
    ForgetQueue();
}

float PeopleQueueSubController::GetCustomTimeOut() const {
    // Without settings the base is 0, and so is the whole result, whatever the bonuses.
    const float waitBaseTime = timersSettings ? timersSettings->waitBaseTime : 0.0f;
    float waitingRoomFactor = 1.0f;
    if (IsInWaitingRoom()) {
        const auto people = People();
        if (people && bonusService)
            waitingRoomFactor = 1.0f + bonusService->GetWaitingAreaTimeBonus(people->veskoModel().WorkArea);
    }
    // The factors multiply: a base of 20, a bonus of 0.5 (factor 1.5) and a waiting-area bonus of
    // 0.25 (factor 1.25) give 20 x 1.5 x 1.25 = 37.5.
    return waitBaseTime * bonusTimeOut * waitingRoomFactor;
}

void PeopleQueueSubController::Initialize() {
    bonusTimeOut = 1;
    waitingAreaIds.assign(VeskoZoneConstants::WAITING_AREAS_IDS.begin(),
                          VeskoZoneConstants::WAITING_AREAS_IDS.end());
}

void PeopleQueueSubController::Dispose() {
    // From here on events and moves go nowhere, and the cleared ids make the waiting-room test
    // fail.
    people_.reset();
    waitingAreaIds.clear();
    ForgetQueue();
}

void PeopleQueueSubController::AssignQueue(const std::shared_ptr<modules::queue::QueueController>& queue) {
    currentQueue_ = queue;
    isInQueue_ = true;
    // Stays 0 when the person, its view or its world is missing, rather than keeping the time of
    // an earlier queue.
    enterQueueTime_ = 0;
    if (const auto people = People()) {
        const auto* view = people->View().Get();
        const auto* world = view ? view->GetWorld() : nullptr;
        if (world) enterQueueTime_ = world->clock().realtimeSinceStartup();
    }
}

void PeopleQueueSubController::UnassignQueue() { ForgetQueue(); }

// Decided by the template id of the associated zone, not by the person's position. A person with
// no associated zone is not in a waiting room.
bool PeopleQueueSubController::IsInWaitingRoom() const {
    const auto people = People();
    if (!people || !people->ZoneAssociated()) return false;
    const auto zone = people->ZoneAssociated()->AssociatedZone();
    if (!zone) return false;
    const auto& templateId = zone->model()->templateModel->id;
    return std::find(waitingAreaIds.begin(), waitingAreaIds.end(), templateId) != waitingAreaIds.end();
}

float PeopleQueueSubController::TimeInQueue() const {
    if (!isInQueue_) return 0;
    // The queue may have been destroyed without telling this element; the wait then reads as 0
    // although isInQueue_ is still set.
    const auto queue = currentQueue_.lock();
    if (!queue) return 0;
    return queue->GetTimeWaitingInQueue(
        std::const_pointer_cast<PeopleQueueSubController>(shared_from_this()));
}

}  // namespace salon::rules
