/*
 * Declares a booster whose reward and claim both go through the profits multiplier system in
 * services_, and which keeps no amount of its own.
 */
#pragma once

#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// One more step of the reputation multiplier; shows the step's seconds.
class ReputationCurrencyVideoBoosterController final : public rules::VideoBoosterController {
  public:
    // The id passed to Find. Reward and claim share it, so the seconds shown belong to the
    // multiplier that gets extended.
    static constexpr const char* PROFITS_MULTIPLIER_ID = "REPUTATION_MULTIPLIER";
    ReputationCurrencyVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                             VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
};

}  // namespace salon::game::boosters
