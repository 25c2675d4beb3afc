/*
 * Forwards flash offer events to the game's screens, which are looked up anew for each event;
 * without them the event has no effect.
 */
#include "salon/game/offers/FlashOfferEventsListener.h"

#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/game/root/IGameScreens.h"

namespace salon::game::offers {
namespace {

// The event brings a reference but the screen takes a shared pointer, so ownership is recovered
// through shared_from_this. That needs an offer already held by a shared_ptr. Any other offer
// class gives null, which is still passed on to ShowPremiumOffer.
std::shared_ptr<rules::FlashOfferController> Shared(rules::FlashOfferController& offer) {
    auto* zoneOffer = dynamic_cast<ZonePremiumStyleFlashOfferController*>(&offer);
    return zoneOffer ? std::static_pointer_cast<rules::FlashOfferController>(zoneOffer->shared_from_this())
                     : nullptr;
}

}  // namespace

std::shared_ptr<IFurnitureStyleScreens> FlashOfferEventsListener::LiveScreens() const {
    return screens_ ? screens_() : nullptr;
}

void FlashOfferEventsListener::OnFlashOfferAvailable(rules::FlashOfferController& offer) {
    if (const auto screens = LiveScreens()) screens->ShowPremiumOffer(Shared(offer));
}

void FlashOfferEventsListener::OnFlashOfferExpired(rules::FlashOfferController&) {
    const auto screens = LiveScreens();
    if (!screens) return;
    // Only a visible menu is refreshed, but the offer is hidden either way.
    if (screens->IsFurnitureStyleMenuVisible()) screens->RefreshFurnitureStyleMenu(false);
    screens->HidePremiumOffer();
}

void FlashOfferEventsListener::OnFlashOfferClaimed(rules::FlashOfferController&) {
    if (const auto screens = LiveScreens()) screens->HidePremiumOffer();
}

}  // namespace salon::game::offers
