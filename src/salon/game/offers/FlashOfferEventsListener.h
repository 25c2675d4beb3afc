#pragma once

#include <functional>
#include <memory>

#include "salon/rules/offers/Secondary/IFlashOfferEventsListener.h"

namespace salon::game {
class IFurnitureStyleScreens;
}

namespace salon::game::offers {

// The premium offer on the HUD: shown while an offer runs, hidden when it ends or is claimed; an offer
// ending under an open furniture-style menu takes the banner and the unowned premium style out of it.
class FlashOfferEventsListener final : public rules::Secondary::IFlashOfferEventsListener {
  public:
    // The interface is bound after the game's installers: looked up at each event; none skips the step.
    using Screens = std::function<std::shared_ptr<IFurnitureStyleScreens>()>;

    explicit FlashOfferEventsListener(Screens screens) : screens_(std::move(screens)) {}

    void OnFlashOfferAvailable(rules::FlashOfferController& offer) override;
    void OnFlashOfferExpired(rules::FlashOfferController& offer) override;
    void OnFlashOfferClaimed(rules::FlashOfferController& offer) override;

  private:
    [[nodiscard]] std::shared_ptr<IFurnitureStyleScreens> LiveScreens() const;

    Screens screens_;
};

}  // namespace salon::game::offers
