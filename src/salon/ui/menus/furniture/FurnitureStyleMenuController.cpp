/*
 * Opens the furniture style menu on a zone and turns its events into purchases and style changes.
 * The view holds the selected zone and the style indices, and the handlers read them from there. A
 * purchase stores its style in styleToBuy_, pays with money at once or goes through the purchases
 * service, and ends in ApplyPurchase. The story context takes another path: its select button sets
 * the style without payment, runs the caller's callback and hides the menu.
 */
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"

#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/gamedata/InGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/offers/FlashOfferController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"

namespace salon::ui::menus::furniture {

namespace {
constexpr const char* kSheet = "UI";
}

void FurnitureStyleMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices({.currency = container.TryResolve<rules::ICurrencyService>(),
                    .analytics = container.TryResolve<core::analytics_events::IAnalyticsProvider>(),
                    .purchases = container.TryResolve<game::purchases::PurchasesService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

void FurnitureStyleMenuController::ShowMenu(std::shared_ptr<rules::VeskoZoneController> zone,
                                            game::FurnitureStyleMenuOptions options) {
    const auto view = menu.Get();
    if (!view || !zone) return;
    // The flags must be set before SelectFurniture, which picks the content by IsCutscene and
    // moves the camera by the other two.
    view->IsCutscene = options.isCutscene;
    view->IsCameraFollowActive = options.cameraFollow;
    view->IsCameraZoomActive = options.zoneZoom;
    view->SelectFurniture(std::move(zone), options.showBanner);
    // Replaced on each opening, so a callback from an earlier one cannot run for this zone. It may
    // be empty.
    onSelect_ = std::move(options.onSelect);
    (void)MenuController::ShowMenu();
}

bool FurnitureStyleMenuController::IsVisible() const {
    const auto view = menu.Get();
    return view && view->IsVisible;
}

void FurnitureStyleMenuController::Refresh(bool showBannerOffer) {
    if (const auto view = menu.Get()) view->Refresh(showBannerOffer);
}

void FurnitureStyleMenuController::RefreshBuyButtons() {
    if (const auto view = menu.Get()) view->RefreshBuyButtons();
}

void FurnitureStyleMenuController::OnFurnitureStyleClicked(int styleIndex) {
    if (const auto view = menu.Get()) view->SelectStyle(styleIndex);
}

void FurnitureStyleMenuController::OnNextFurnitureButtonClicked() {
    if (const auto view = menu.Get()) view->SelectNextFurniture();
}

void FurnitureStyleMenuController::OnPrevFurnitureButtonClicked() {
    if (const auto view = menu.Get()) view->SelectPrevFurniture();
}

void FurnitureStyleMenuController::OnFurnitureStyleBought(
    int styleIndex, std::shared_ptr<const data::gamedata::InGameStaticModel> inGame) {
    const auto view = menu.Get();
    const auto zone = view ? view->SelectedFurniture() : nullptr;
    if (!zone) return;
    // Stored before either payment path, because ApplyPurchase takes no argument and a premium
    // purchase reaches it only later, from a callback.
    styleToBuy_ = styleIndex;
    // No in-game record means a style priced in money: the cost is looked up for this style index
    // and the style is applied in the same call.
    if (!inGame) {
        if (services_.currency)
            services_.currency->SpendMoney(zone->veskoModel()->GetStyleMoneyCost(styleIndex), kItemType,
                                           rules::eCurrencyConcept::FurnitureStyle);
        ApplyPurchase();
        return;
    }
    if (!services_.purchases) {
        platform::Log::Error("#UI# No purchases front; the premium style of " + zone->model()->id +
                             " cannot be bought");
        ShowErrorPopup();
        return;
    }
    // The purchase may outlast the controller, so both handlers hold it weakly and do nothing once
    // it is gone.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<FurnitureStyleMenuController>(shared_from_this()));
    const auto onError = [weak] {
        if (const auto controller = weak.lock()) controller->ShowErrorPopup();
    };
    services_.purchases->PurchaseInGame(
        {.id = inGame->id.value_or(""), .context = kPurchaseContext},
        [weak] {
            if (const auto controller = weak.lock()) controller->OnPremiumPurchased();
        },
        onError, onError);
}

void FurnitureStyleMenuController::ApplyPurchase() {
    const auto view = menu.Get();
    const auto zone = view ? view->SelectedFurniture() : nullptr;
    auto* style = zone ? zone->Style() : nullptr;
    if (!style) return;
    // The zone takes the style before the view selects it, because SelectStyle asks the zone which
    // styles are purchased. AcquiredStyleIndex is moved as well, so hiding the menu or stepping on
    // returns to the new style rather than the old one.
    style->SetZoneStyle(styleToBuy_, true);
    view->AcquiredStyleIndex = styleToBuy_;
    view->SelectStyle(styleToBuy_);
}

void FurnitureStyleMenuController::OnPremiumPurchased() {
    // The style is applied first and does not depend on the offer or the header, either of which
    // may be missing.
    ApplyPurchase();
    const auto view = menu.Get();
    const auto zone = view ? view->SelectedFurniture() : nullptr;
    auto* offer = zone ? zone->FlashOffer() : nullptr;
    // The offer may have ended while the purchase ran.
    if (offer && offer->FlashOffer) offer->FlashOffer->Claim();
    const auto* system = dynamic_cast<const framework::VeskoUISystem*>(uiSystem_.Get());
    // Redraws the gem count after the purchase; without a header there is nothing to redraw.
    if (auto* header = system ? system->Header() : nullptr) header->RefreshGems();
}

void FurnitureStyleMenuController::OnCutsceneSelectButtonClicked() {
    const auto view = menu.Get();
    // This is a shared copy, so the zone stays valid for the event below even if the callback or
    // hiding makes the view let go of it.
    const auto zone = view ? view->SelectedFurniture() : nullptr;
    if (!view || !zone) return;
    const int index = view->CurrentStyleIndex();
    // The chosen index becomes the one to go back to before the menu hides; otherwise PreHide
    // would put the earlier style back over the choice.
    view->AcquiredStyleIndex = index;
    view->SelectStyle(index);
    if (auto* style = zone->Style()) style->SetZoneStyle(index, true);
    // The callback runs while the menu is still open, and hiding follows.
    if (onSelect_) onSelect_();
    (void)HideMenu();
    // Analytics is optional and comes last, so this return skips nothing else; a step added below
    // it would be lost when there is no provider.
    if (!services_.analytics) return;
    // The event carries the style index as text and the path Story, zone id, StyleSelected; style
    // 2 is sent as "2".
    const core::analytics_events::DesignEvent event(
        std::to_string(index), std::nullopt,
        std::vector<std::string>{"Story", zone->model()->id, "StyleSelected"});
    services_.analytics->SendEvent(event);
}

// Falls back to the key itself when there is no localization, so the popup still has some text.
std::string FurnitureStyleMenuController::Text(const char* key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
}

void FurnitureStyleMenuController::ShowErrorPopup() const {
    const auto* system = dynamic_cast<const framework::VeskoUISystem*>(uiSystem_.Get());
    const auto error = system ? system->Controller<framework::ErrorPopupController>() : nullptr;
    // With no popup to show, the failure is at least written to the log.
    if (!error) {
        platform::Log::Error("#UI# No error popup for a failed furniture style purchase");
        return;
    }
    error->ShowMenu(Text(kErrorTitle), Text(kErrorText), Text(kErrorButton));
}

}  // namespace salon::ui::menus::furniture
