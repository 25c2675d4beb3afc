/*
 * Drives a reception's three queues and its desk call from one event per server second. Initialize
 * builds the queues and subscribes, binding a view gives each queue something to run on, and
 * OnSecondElapsed then moves them. The queues exist only from Initialize on, so a view bound
 * earlier reaches none of them. The pay queues open with the view, while the client queue waits
 * for OpenQueue.
 */
#include "salon/rules/reception/ReceptionController.h"

#include <algorithm>
#include <utility>

#include "salon/rules/reception/ReceptionQueueConditionController.h"
#include "salon/rules/reception/ZoneWithSlotFreeQueueConditionController.h"
#include "salon/rules/zones/VeskoZoneConstants.h"

namespace salon::rules {

// A null services record is replaced by an empty one, so the methods here read its members without
// testing the record itself. Each service inside can still be null.
ReceptionController::ReceptionController(
    std::shared_ptr<VeskoZoneModel> model, std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
    std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
    std::shared_ptr<const VeskoZoneServices> services,
    std::shared_ptr<const ReceptionServices> receptionServices)
    : UpgradeableZoneController(std::move(model), std::move(settings), std::move(factories),
                                std::move(services)),
      receptionServices_(receptionServices ? std::move(receptionServices)
                                           : std::make_shared<const ReceptionServices>()) {}

std::shared_ptr<IZoneQueueConditionsController> ReceptionController::CreateQueueCondition() {
    return std::make_shared<ReceptionQueueConditionController>(*this, receptionServices_->zonesSystem,
                                                               receptionServices_->waitingAreaService);
}

// Needs the object to be owned by a shared_ptr already, since shared_from_this is used for the
// subscription; it cannot be called from the constructor.
void ReceptionController::Initialize() {
    UpgradeableZoneController::Initialize();
    const auto& timers = receptionServices_->timerSettings;
    queue_ = std::make_shared<ZoneQueueSubController>(*this, timers, CreateQueueCondition());
    // Each pay queue waits for a free slot of its own type anywhere in this reception's hierarchy,
    // so a full client till does not hold back the employees' queue.
    clientPayQueue_ = std::make_shared<ZoneQueueSubController>(
        *this, timers,
        std::make_shared<ZoneWithSlotFreeQueueConditionController>(*this, eSlotType::ClientPaying));
    employeePayQueue_ = std::make_shared<ZoneQueueSubController>(
        *this, timers,
        std::make_shared<ZoneWithSlotFreeQueueConditionController>(*this, eSlotType::EmployeePaying));
    priority_ = std::make_shared<ReceptionPrioritySubController>(*this, receptionServices_->employeesSystem);
    priority_->Initialize();
    if (const auto& bus = receptionServices_->messageBus) {
        using Event = data::server::ServerTimeController::SecondElapsedEvent;
        // Held weakly and ended with the subscription: a disposed reception is never called.
        const std::weak_ptr<ReceptionController> self =
            std::static_pointer_cast<ReceptionController>(shared_from_this());
        secondElapsed_ = bus->Subscribe<Event>(
            core::messaging::MessageHandler<Event>(self, &ReceptionController::OnSecondElapsed));
    }
}

void ReceptionController::Dispose() {
    // The subscription ends first, so no further second is delivered while the queues are being
    // taken down.
    secondElapsed_ = {};
    UpgradeableZoneController::Dispose();
    for (const auto& queue : {queue_, clientPayQueue_, employeePayQueue_}) {
        if (queue) queue->UnbindView();
    }
    if (priority_) priority_->Dispose();
    waitingArea_.reset();
}

void ReceptionController::BindViewInternal(const platform::Ref<modules::zones::Secondary::IZoneView>& view) {
    UpgradeableZoneController::BindViewInternal(view);
    // A view of another type gives an empty reference: the queues are then left as they were, and
    // the open and closed effects do not play.
    receptionView_ =
        platform::Ref<ReceptionZoneView>(std::dynamic_pointer_cast<ReceptionZoneView>(view.weak().lock()));
    const auto* reception = receptionView_.Get();
    if (!reception) return;
    if (queue_) queue_->BindView(reception->queueView);
    if (clientPayQueue_) clientPayQueue_->BindView(reception->clientPayQueueView);
    if (employeePayQueue_) employeePayQueue_->BindView(reception->employeePayQueueView);
    // Binding makes a new, closed queue, so the pay queues have to be opened after it, not before.
    if (clientPayQueue_) clientPayQueue_->Open();
    if (employeePayQueue_) employeePayQueue_->Open();
}

void ReceptionController::OpenQueue() {
    const auto zones = receptionServices_->zonesSystem.lock();
    // The search is repeated at each opening until it finds a zone; after that the result is kept
    // until Dispose.
    if (!waitingArea_ && zones) {
        const auto area = veskoModel()->WorkArea;
        // Both tests are needed: the id marks a zone as a waiting area, and the work area picks
        // the one that belongs to this reception.
        waitingArea_ = zones->FindFirst<VeskoZoneController>([area](const VeskoZoneController& zone) {
            const auto& ids = VeskoZoneConstants::WAITING_AREAS_IDS;
            return std::find(ids.begin(), ids.end(), zone.model()->templateModel->id) != ids.end() &&
                   zone.veskoModel()->WorkArea == area;
        });
    }
    if (queue_) queue_->Open();
    if (auto* view = receptionView_.Get()) {
        if (auto* fx = view->openFx.Get()) fx->Play();
    }
}

void ReceptionController::CloseQueue() {
    if (queue_) queue_->Close();
    if (auto* view = receptionView_.Get()) {
        if (auto* fx = view->closedFx.Get()) fx->Play();
    }
}

void ReceptionController::ShowViewCurrentLevel() {
    if (!IsBuilt()) return;
    ShowLevelAndRedrawChildren();
}

// The desk call comes before the client queue, so an employee is sent for before the queue's
// condition is tested. In each queue the head gets its chance to leave before Tick advances the
// waiting times.
void ReceptionController::OnSecondElapsed(const data::server::ServerTimeController::SecondElapsedEvent&) {
    if (IsOpen()) {
        if (priority_) priority_->Tick(1);
        if (queue_) {
            queue_->TryToDequeue();
            queue_->Tick(1);
        }
    }
    // Outside the open test on purpose: closing the client queue does not stop people from paying.
    for (const auto& queue : {clientPayQueue_, employeePayQueue_}) {
        if (!queue) continue;
        queue->TryToDequeue();
        queue->Tick(1);
    }
}

}  // namespace salon::rules
