/*
 * Receives the availability, claim and expiry of a flash offer; a claim is followed at once by an
 * expiry, since claiming also deactivates.
 */
#pragma once

namespace salon::rules {
class FlashOfferController;
}

namespace salon::rules::Secondary {

class IFlashOfferEventsListener {
  public:
    virtual ~IFlashOfferEventsListener() = default;
    virtual void OnFlashOfferAvailable(FlashOfferController& controller) = 0;
    virtual void OnFlashOfferExpired(FlashOfferController& controller) = 0;
    virtual void OnFlashOfferClaimed(FlashOfferController& controller) = 0;
};

}  // namespace salon::rules::Secondary
