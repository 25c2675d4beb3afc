#include "salon/rules/zones/ZoneFlashOfferSubController.h"

#include <utility>

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

ZoneFlashOfferSubController::ZoneFlashOfferSubController(
    VeskoZoneController& zone, std::shared_ptr<Secondary::IZoneFlashOfferViewsPool> viewsPool)
    : VeskoZoneSubController(zone), _viewsPool(std::move(viewsPool)) {}

void ZoneFlashOfferSubController::SetFlashOffer(std::shared_ptr<FlashOfferController> flashOffer) {
    FlashOffer = std::move(flashOffer);
    InGameID = _veskoZone.StaticModel().premiumStyleIngame;
    RefreshView();
}

bool ZoneFlashOfferSubController::IsFlashOfferAvailable() const {
    const auto* style = _veskoZone.Style();
    return FlashOffer && FlashOffer->IsActive() && !(style && style->HasPurchasedPremiumStyle());
}

void ZoneFlashOfferSubController::RefreshView() {
    if (!IsFlashOfferAvailable() || FlashOffer->Model()->HasBeenOpened) {
        // The bubble returns to its pool by itself once hidden.
        if (OfferView) OfferView->Hide();
        OfferView.reset();
        return;
    }
    const auto& view = _veskoZone.View();
    const auto point = view ? view->FlashOfferPoint() : std::nullopt;
    if (!point) return;
    if (!OfferView && _viewsPool) OfferView = _viewsPool->Spawn();
    if (!OfferView) return;
    OfferView->SetPosition(*point);
    OfferView->Show(FlashOffer, _viewsPool);
}

void ZoneFlashOfferSubController::Tick(float) {
    if (FlashOffer && OfferView) OfferView->Refresh();
}

void ZoneFlashOfferSubController::Dispose() {
    if (OfferView && _viewsPool) _viewsPool->Despawn(OfferView);
    OfferView.reset();
    FlashOffer.reset();
}

}  // namespace salon::rules
