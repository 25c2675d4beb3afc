/*
 * Ties a zone's flash offer to a bubble borrowed from a pool. Setting an offer refreshes the view
 * at once, and each refresh decides again whether the bubble is shown, moved or hidden. Ticks just
 * update a bubble already held.
 */
#include "salon/rules/zones/ZoneFlashOfferSubController.h"

#include <utility>

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

ZoneFlashOfferSubController::ZoneFlashOfferSubController(
    VeskoZoneController& zone, std::shared_ptr<Secondary::IZoneFlashOfferViewsPool> viewsPool)
    : VeskoZoneSubController(zone), viewsPool_(std::move(viewsPool)) {}

void ZoneFlashOfferSubController::SetFlashOffer(std::shared_ptr<FlashOfferController> flashOffer) {
    FlashOffer = std::move(flashOffer);
    InGameID = veskoZone_.StaticModel().premiumStyleIngame;
    RefreshView();
}

bool ZoneFlashOfferSubController::IsFlashOfferAvailable() const {
    // A zone without a style sub-controller counts as not having bought the premium style.
    const auto* style = veskoZone_.Style();
    return FlashOffer && FlashOffer->IsActive() && !(style && style->HasPurchasedPremiumStyle());
}

void ZoneFlashOfferSubController::RefreshView() {
    // Availability is tested first because it proves FlashOffer non-null before its model is read.
    if (!IsFlashOfferAvailable() || FlashOffer->Model()->HasBeenOpened) {
        // The bubble returns to its pool by itself once hidden.
        if (OfferView) OfferView->Hide();
        OfferView.reset();
        return;
    }
    const auto& view = veskoZone_.View();
    const auto point = view ? view->FlashOfferPoint() : std::nullopt;
    if (!point) return;
    // A bubble already held is reused, so repeated refreshes move it and do not spawn a second
    // one.
    if (!OfferView && viewsPool_) OfferView = viewsPool_->Spawn();
    if (!OfferView) return;
    OfferView->SetPosition(*point);
    OfferView->Show(FlashOffer, viewsPool_);
}

void ZoneFlashOfferSubController::Tick(float) {
    if (FlashOffer && OfferView) OfferView->Refresh();
}

void ZoneFlashOfferSubController::Dispose() {
    if (OfferView && viewsPool_) viewsPool_->Despawn(OfferView);
    OfferView.reset();
    FlashOffer.reset();
}

}  // namespace salon::rules
