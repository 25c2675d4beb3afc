#pragma once

#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// Extra clients: the amount times the city's cutting chairs, spawned one every 0.6 s after the claim.
class MoreClientsVideoBoosterController final : public rules::VideoBoosterController {
  public:
    static constexpr float SECONDS_PER_CLIENT = 0.6f;
    MoreClientsVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                      VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
    // Computed when first shown, claimed as shown.
    mutable int clientsEarned_ = 0;
};

}  // namespace salon::game::boosters
