#pragma once

#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// Patient clients: every client's queue and waiting time-outs are stretched by the amount (a fraction),
// while someone waits in a waiting area.
class HappyClientsVideoBoosterController final : public rules::VideoBoosterController {
  public:
    HappyClientsVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                       VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
};

}  // namespace salon::game::boosters
