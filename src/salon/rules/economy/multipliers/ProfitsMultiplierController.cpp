#include "salon/rules/economy/multipliers/ProfitsMultiplierController.h"

#include <utility>

namespace salon::rules {

ProfitsMultiplierPersistentModel::ProfitsMultiplierPersistentModel(
    const ProfitsMultiplierController& controller)
    : id(controller.Model()->StaticModel->id),
      activationTimeStamp(controller.Model()->ActivationTimestamp),
      totalSteps(controller.Model()->TotalActivatedSteps) {}

ProfitsMultiplierController::ProfitsMultiplierController(
    std::shared_ptr<ProfitsMultiplierModel> model,
    std::shared_ptr<modules::time::Primary::ITimeService> timeService,
    std::shared_ptr<Secondary::IProfitsMultiplierEventsListener> eventsListener)
    : _model(std::move(model)),
      _timeService(std::move(timeService)),
      _eventsListener(std::move(eventsListener)) {}

long long ProfitsMultiplierController::Now() const { return _timeService ? _timeService->RealTime() : 0; }

bool ProfitsMultiplierController::IsActive() const { return Now() < _model->EndMultiplierTimestamp(); }

float ProfitsMultiplierController::Delay() const {
    return static_cast<float>(_model->EndMultiplierTimestamp() - Now());
}

void ProfitsMultiplierController::AddStepDuration() {
    _model->TotalActivatedSteps += 1;
    if (!IsActive()) Activate();
}

void ProfitsMultiplierController::Activate() {
    _model->ActivationTimestamp = static_cast<int>(Now());
    if (_eventsListener) _eventsListener->OnProfitsMultiplierActivated(*this);
}

void ProfitsMultiplierController::Deactivate() {
    _model->TotalActivatedSteps = 0;
    if (_eventsListener) _eventsListener->OnProfitsMultiplierDeactivated(*this);
}

void ProfitsMultiplierController::Load(const ProfitsMultiplierPersistentModel& persistentModel) {
    _model->ActivationTimestamp = persistentModel.activationTimeStamp;
    _model->TotalActivatedSteps = persistentModel.totalSteps;
    if (IsActive()) {
        if (_eventsListener) _eventsListener->OnProfitsMultiplierActivated(*this);
    } else {
        Deactivate();
    }
}

std::shared_ptr<ProfitsMultiplierController> ProfitsMultiplierController::Factory::Create(
    std::shared_ptr<ProfitsMultiplierModel> model) {
    return std::make_shared<ProfitsMultiplierController>(std::move(model), _timeService, _eventsListener);
}

}  // namespace salon::rules
