/*
 * Offers a timed boost while none is running. The claim passes on the seconds the getter last
 * stored, so the getter has to run before it.
 */
#include "salon/game/boosters/StaminaVideoBoosterController.h"

#include "salon/rules/economy/boosting/IBoostingSystem.h"

namespace salon::game::boosters {

StaminaVideoBoosterController::StaminaVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool StaminaVideoBoosterController::CanBecomeAvailableInternal() const {
    return services_.boostingSystem && !services_.boostingSystem->BonusActivated();
}

float StaminaVideoBoosterController::GetRewardAmount() const {
    // Computed again at each call; the cast drops the fraction, so 30.9 becomes 30.
    reward_ = static_cast<int>(salonModel_->GetAmount());
    return static_cast<float>(reward_);
}

void StaminaVideoBoosterController::ClaimInternal() {
    if (services_.boostingSystem) services_.boostingSystem->ActivateBonus(reward_, 0);
}

}  // namespace salon::game::boosters
