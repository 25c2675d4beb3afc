#pragma once

#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// The bought tap-to-boost bonus for the amount in seconds, while that bonus is not running.
class StaminaVideoBoosterController final : public rules::VideoBoosterController {
  public:
    StaminaVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                  VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
    // Computed when first shown, claimed as shown.
    mutable int reward_ = 0;
};

}  // namespace salon::game::boosters
