/*
 * Keeps the run of one multiplier by changing its activation time and step count, from which the
 * model computes the end. Whether it runs is worked out anew from the clock at each call, so no
 * flag can go stale. Starts and stops are passed on to the listener, if there is one.
 */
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
    : model_(std::move(model)),
      timeService_(std::move(timeService)),
      eventsListener_(std::move(eventsListener)) {}

long long ProfitsMultiplierController::Now() const { return timeService_ ? timeService_->RealTime() : 0; }

bool ProfitsMultiplierController::IsActive() const { return Now() < model_->EndMultiplierTimestamp(); }

float ProfitsMultiplierController::Delay() const {
    return static_cast<float>(model_->EndMultiplierTimestamp() - Now());
}

void ProfitsMultiplierController::AddStepDuration() {
    // Counted before the test, because the end depends on the steps. During a run this just moves
    // the end, and the listener is not told.
    model_->TotalActivatedSteps += 1;
    if (!IsActive()) Activate();
}

void ProfitsMultiplierController::Activate() {
    model_->ActivationTimestamp = static_cast<int>(Now());
    if (eventsListener_) eventsListener_->OnProfitsMultiplierActivated(*this);
}

void ProfitsMultiplierController::Deactivate() {
    // With no steps the end falls back to the activation time, so the multiplier stays stopped
    // until a step is added.
    model_->TotalActivatedSteps = 0;
    if (eventsListener_) eventsListener_->OnProfitsMultiplierDeactivated(*this);
}

void ProfitsMultiplierController::Load(const ProfitsMultiplierPersistentModel& persistentModel) {
    model_->ActivationTimestamp = persistentModel.activationTimeStamp;
    model_->TotalActivatedSteps = persistentModel.totalSteps;
    if (IsActive()) {
        // The listener is called directly, since Activate would replace the saved activation time
        // with the present and restart the run.
        if (eventsListener_) eventsListener_->OnProfitsMultiplierActivated(*this);
    } else {
        Deactivate();
    }
}

std::shared_ptr<ProfitsMultiplierController> ProfitsMultiplierController::Factory::Create(
    std::shared_ptr<ProfitsMultiplierModel> model) {
    return std::make_shared<ProfitsMultiplierController>(std::move(model), timeService_, eventsListener_);
}

}  // namespace salon::rules
