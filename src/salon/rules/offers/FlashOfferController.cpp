/*
 * Runs one flash offer from a single stored stamp: its end, time left, active state and cooldown
 * are all worked out from the last activation and the static record, so there is no countdown to
 * keep. Activation, expiry and claiming each run the derived offer's hook first and then tell the
 * listener, if there is one. The save record's constructor copies the state out through the
 * controller's model.
 */
#include "salon/rules/offers/FlashOfferController.h"

#include <utility>

#include "platform/log/Log.h"

namespace salon::rules {

FlashOfferPersistentModel::FlashOfferPersistentModel(const FlashOfferController* controller) {
    if (!controller) return;
    const auto& model = *controller->Model();
    id = model.StaticModel->id;
    lastActivationTimestamp = model.LastActivationTimestamp;
    hasBeenOpened = model.HasBeenOpened;
}

FlashOfferController::FlashOfferController(
    std::shared_ptr<FlashOfferModel> model, std::shared_ptr<modules::time::Primary::ITimeService> timeService,
    std::shared_ptr<Secondary::IFlashOfferEventsListener> eventsListener,
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statisticsSystem)
    : model_(std::move(model)),
      timeService_(std::move(timeService)),
      eventsListener_(std::move(eventsListener)),
      statisticsSystem_(std::move(statisticsSystem)) {
    // The model and its static record must not be null here. A shortage of values is only logged;
    // the controller is still built.
    const auto& record = *model_->StaticModel;
    const std::size_t conditions = record.unlockingConditions ? record.unlockingConditions->size() : 0;
    if (record.unlocking_values.size() < conditions) {
        platform::Log::Error("#FlashOffers# Offer " + record.id + " has " + std::to_string(conditions) +
                             " unlocking conditions but " + std::to_string(record.unlocking_values.size()) +
                             " values; the conditions without a value are never met.");
    }
}

int FlashOfferController::Now() const { return timeService_ ? timeService_->RealTime() : 0; }

int FlashOfferController::EndTimestamp() const {
    return model_->LastActivationTimestamp + model_->StaticModel->availabilityDuration;
}

int FlashOfferController::RemainingTime() const { return EndTimestamp() - Now(); }

bool FlashOfferController::ConditionsMet() const {
    const auto& record = *model_->StaticModel;
    if (!record.unlockingConditions) return true;
    const auto& conditions = *record.unlockingConditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (i >= record.unlocking_values.size()) return false;
        // Without a statistics system each value counts as 0, so only targets of 0 or less are
        // met.
        const int value = statisticsSystem_ ? statisticsSystem_->GetInt(conditions[i]) : 0;
        if (value < record.unlocking_values[i]) return false;
    }
    return true;
}

bool FlashOfferController::CanBecomeAvailable() const {
    if (!ConditionsMet()) return false;
    // Stamped at 1000 with a duration of 600 and a cooldown of 300, the offer is held back up to
    // and including 1900 and may return at 1901.
    if (EndTimestamp() + model_->StaticModel->availaibilityCooldown >= Now()) return false;
    return CanBecomeAvailableInternal();
}

void FlashOfferController::Activate() {
    // A running offer keeps its stamp, so a repeated call cannot lengthen it.
    if (RemainingTime() > 0) return;
    // Stamped first, so the hook and the listener already see the new end.
    model_->LastActivationTimestamp = Now();
    ActivateInternal();
    if (eventsListener_) eventsListener_->OnFlashOfferAvailable(*this);
}

void FlashOfferController::Deactivate() {
    DeactivateInternal();
    if (eventsListener_) eventsListener_->OnFlashOfferExpired(*this);
}

// The listener hears of the claim first and then of the expiry.
void FlashOfferController::Claim() {
    ClaimInternal();
    if (eventsListener_) eventsListener_->OnFlashOfferClaimed(*this);
    Deactivate();
}

}  // namespace salon::rules
