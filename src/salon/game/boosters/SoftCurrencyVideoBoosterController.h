#pragma once

#include <memory>

#include "salon/game/boosters/VideoBoosterServices.h"
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"

namespace salon::game::boosters {

// Money: the booster's amount times the best day's money, once a day with money has been recorded.
class SoftCurrencyVideoBoosterController final : public rules::VideoBoosterController {
  public:
    static constexpr const char* CURRENCY_ITEM_TYPE = "VIP";
    SoftCurrencyVideoBoosterController(std::shared_ptr<rules::VeskoVideoBoosterModel> model,
                                       VideoBoosterServices services);

    [[nodiscard]] bool CanBecomeAvailableInternal() const override;
    void ClaimInternal() override;
    [[nodiscard]] float GetRewardAmount() const override;

  private:
    std::shared_ptr<rules::VeskoVideoBoosterModel> salonModel_;
    VideoBoosterServices services_;
    // Computed when first shown, claimed as shown.
    mutable float totalAmount_ = 0;
};

}  // namespace salon::game::boosters
