#pragma once

#include <memory>
#include <string>

#include "salon/rules/offers/FlashOfferController.h"
#include "salon/rules/zones/Secondary/IZoneFlashOfferView.h"
#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

// The bubble over a zone that advertises its premium-style flash offer.
class ZoneFlashOfferSubController : public VeskoZoneSubController {
  public:
    ZoneFlashOfferSubController(VeskoZoneController& zone,
                                std::shared_ptr<Secondary::IZoneFlashOfferViewsPool> viewsPool);

    std::shared_ptr<FlashOfferController> FlashOffer;
    std::string InGameID;
    std::shared_ptr<Secondary::IZoneFlashOfferView> OfferView;

    void SetFlashOffer(std::shared_ptr<FlashOfferController> flashOffer);
    // Attached, active and the premium style not bought yet.
    [[nodiscard]] bool IsFlashOfferAvailable() const;
    void RefreshView();
    void Tick(float deltaTime);
    // Gives the bubble back and drops offer and bubble.
    void Dispose();

  private:
    std::shared_ptr<Secondary::IZoneFlashOfferViewsPool> viewsPool_;
};

}  // namespace salon::rules
