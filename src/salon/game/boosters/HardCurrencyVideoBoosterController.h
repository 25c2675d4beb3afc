#pragma once

#include <memory>
#include <string>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// Gems the server draws when the booster is made; the claim credits them once the booster popup has
// hidden, behind the loading popup. A failed claim leaves them claimable at the next hide.
class HardCurrencyVideoBoosterController final : public rules::VideoBoosterController {
  public:
    HardCurrencyVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                       VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    void RestartInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
    // Shared with the server replies, which may come after the booster has gone.
    std::shared_ptr<float> gemsReward_ = std::make_shared<float>(0.0f);
};

}  // namespace salon::game::boosters
