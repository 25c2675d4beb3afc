/*
 * Looks up the reputation multiplier by its id at each call, reports its step duration as the
 * reward and adds one step on claim. Nothing is cached here.
 */
#include "salon/game/boosters/ReputationCurrencyVideoBoosterController.h"

#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"

namespace salon::game::boosters {

ReputationCurrencyVideoBoosterController::ReputationCurrencyVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool ReputationCurrencyVideoBoosterController::CanBecomeAvailableInternal() const { return true; }

float ReputationCurrencyVideoBoosterController::GetRewardAmount() const {
    const auto multiplier =
        services_.profitsMultipliers ? services_.profitsMultipliers->Find(PROFITS_MULTIPLIER_ID) : nullptr;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& model = multiplier ? multiplier->Model() : nullptr;
    // Any missing link, from the system down to the static record, gives 0.
    return model && model->StaticModel ? static_cast<float>(model->StaticModel->stepDuration) : 0.0f;
}

void ReputationCurrencyVideoBoosterController::ClaimInternal() {
    const auto multiplier =
        services_.profitsMultipliers ? services_.profitsMultipliers->Find(PROFITS_MULTIPLIER_ID) : nullptr;
    if (multiplier) multiplier->AddStepDuration();
}

}  // namespace salon::game::boosters
