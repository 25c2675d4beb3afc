#include "salon/rules/reception/ReceptionController.h"

#include <algorithm>
#include <utility>

#include "salon/rules/reception/ReceptionQueueConditionController.h"
#include "salon/rules/reception/ZoneWithSlotFreeQueueConditionController.h"
#include "salon/rules/zones/VeskoZoneConstants.h"

namespace salon::rules {

ReceptionController::ReceptionController(
    std::shared_ptr<VeskoZoneModel> model, std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
    std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
    std::shared_ptr<const VeskoZoneServices> services,
    std::shared_ptr<const ReceptionServices> receptionServices)
    : UpgradeableZoneController(std::move(model), std::move(settings), std::move(factories),
                                std::move(services)),
      _receptionServices(receptionServices ? std::move(receptionServices)
                                           : std::make_shared<const ReceptionServices>()) {}

std::shared_ptr<IZoneQueueConditionsController> ReceptionController::CreateQueueCondition() {
    return std::make_shared<ReceptionQueueConditionController>(*this, _receptionServices->zonesSystem,
                                                               _receptionServices->waitingAreaService);
}

void ReceptionController::Initialize() {
    UpgradeableZoneController::Initialize();
    const auto& timers = _receptionServices->timerSettings;
    _queue = std::make_shared<ZoneQueueSubController>(*this, timers, CreateQueueCondition());
    _clientPayQueue = std::make_shared<ZoneQueueSubController>(
        *this, timers,
        std::make_shared<ZoneWithSlotFreeQueueConditionController>(*this, eSlotType::ClientPaying));
    _employeePayQueue = std::make_shared<ZoneQueueSubController>(
        *this, timers,
        std::make_shared<ZoneWithSlotFreeQueueConditionController>(*this, eSlotType::EmployeePaying));
    _priority = std::make_shared<ReceptionPrioritySubController>(*this, _receptionServices->employeesSystem);
    _priority->Initialize();
    if (const auto& bus = _receptionServices->messageBus) {
        using Event = data::server::ServerTimeController::SecondElapsedEvent;
        // Held weakly and ended with the subscription: a disposed reception is never called.
        const std::weak_ptr<ReceptionController> self =
            std::static_pointer_cast<ReceptionController>(shared_from_this());
        _secondElapsed = bus->Subscribe<Event>(
            core::messaging::MessageHandler<Event>(self, &ReceptionController::OnSecondElapsed));
    }
}

void ReceptionController::Dispose() {
    _secondElapsed = {};
    UpgradeableZoneController::Dispose();
    for (const auto& queue : {_queue, _clientPayQueue, _employeePayQueue}) {
        if (queue) queue->UnbindView();
    }
    if (_priority) _priority->Dispose();
    _waitingArea.reset();
}

void ReceptionController::BindViewInternal(const platform::Ref<modules::zones::Secondary::IZoneView>& view) {
    UpgradeableZoneController::BindViewInternal(view);
    _receptionView =
        platform::Ref<ReceptionZoneView>(std::dynamic_pointer_cast<ReceptionZoneView>(view.weak().lock()));
    const auto* reception = _receptionView.Get();
    if (!reception) return;
    if (_queue) _queue->BindView(reception->queueView);
    if (_clientPayQueue) _clientPayQueue->BindView(reception->clientPayQueueView);
    if (_employeePayQueue) _employeePayQueue->BindView(reception->employeePayQueueView);
    if (_clientPayQueue) _clientPayQueue->Open();
    if (_employeePayQueue) _employeePayQueue->Open();
}

void ReceptionController::OpenQueue() {
    const auto zones = _receptionServices->zonesSystem.lock();
    if (!_waitingArea && zones) {
        const auto area = veskoModel()->WorkArea;
        _waitingArea = zones->FindFirst<VeskoZoneController>([area](const VeskoZoneController& zone) {
            const auto& ids = VeskoZoneConstants::WAITING_AREAS_IDS;
            return std::find(ids.begin(), ids.end(), zone.model()->templateModel->id) != ids.end() &&
                   zone.veskoModel()->WorkArea == area;
        });
    }
    if (_queue) _queue->Open();
    if (auto* view = _receptionView.Get()) {
        if (auto* fx = view->openFx.Get()) fx->Play();
    }
}

void ReceptionController::CloseQueue() {
    if (_queue) _queue->Close();
    if (auto* view = _receptionView.Get()) {
        if (auto* fx = view->closedFx.Get()) fx->Play();
    }
}

void ReceptionController::ShowViewCurrentLevel() {
    if (!IsBuilt()) return;
    ShowLevelAndRedrawChildren();
}

void ReceptionController::OnSecondElapsed(const data::server::ServerTimeController::SecondElapsedEvent&) {
    if (IsOpen()) {
        if (_priority) _priority->Tick(1);
        if (_queue) {
            _queue->TryToDequeue();
            _queue->Tick(1);
        }
    }
    for (const auto& queue : {_clientPayQueue, _employeePayQueue}) {
        if (!queue) continue;
        queue->TryToDequeue();
        queue->Tick(1);
    }
}

}  // namespace salon::rules
