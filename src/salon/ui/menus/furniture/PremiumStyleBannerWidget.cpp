/*
 * Runs the premium offer banner from filling in its data to fading it out. SetData takes the zone
 * and writes price, name, time and icon; Show and Hide control input and the fade. After the
 * fade-in completes, TickInternal refreshes the time while the offer is available and calls Hide
 * when it is not. A click on the buy button goes to the listener with the style index and product,
 * so the banner itself neither charges nor grants anything.
 */
#include "salon/ui/menus/furniture/PremiumStyleBannerWidget.h"

#include <string>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/formatting/IntExtensions.h"
#include "core/ui/UIAnimations.h"
#include "data/gamedata/InGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/offers/FlashOfferController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneEnums.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/furniture/FurnitureStyleTexts.h"
#include "salon/ui/menus/furniture/IFurnitureStyleMenuEventsListener.h"

namespace salon::ui::menus::furniture {

// Only the references to the parts of the banner are copied. A clone starts without services,
// zone, fade or subscriptions and must be injected and initialized itself.
PremiumStyleBannerWidget::PremiumStyleBannerWidget(const PremiumStyleBannerWidget& other)
    : Cloneable(other),
      buyButton(other.buyButton),
      closeButton(other.closeButton),
      styleIcon(other.styleIcon),
      nameLabel(other.nameLabel),
      timerLabel(other.timerLabel),
      canvasGroup(other.canvasGroup) {}

void PremiumStyleBannerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<IFurnitureStyleMenuEventsListener>(),
                   container.TryResolve<game::VeskoGameStaticModel>(),
                   container.TryResolve<platform::Localization>());
}

void PremiumStyleBannerWidget::InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                                              std::shared_ptr<IFurnitureStyleMenuEventsListener> listener,
                                              std::shared_ptr<const game::VeskoGameStaticModel> staticModel,
                                              std::shared_ptr<const platform::Localization> localization) {
    assets_ = std::move(assets);
    listener_ = std::move(listener);
    staticModel_ = std::move(staticModel);
    localization_ = std::move(localization);
}

void PremiumStyleBannerWidget::InitializeInternal() {
    if (const auto button = buyButton.Get()) button->Initialize();
    if (const auto button = closeButton.Get()) button->Initialize();
    // Starts fully hidden and closed to input. With isVisible_ false, TickInternal does nothing
    // until a fade-in has completed.
    isVisible_ = showing_ = false;
    if (const auto group = canvasGroup.Get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
        if (const auto object = group->gameObject()) object->SetActive(false);
    }
}

void PremiumStyleBannerWidget::DisposeInternal() {
    UnSubscribeToEventsInternal();
    // The fade is stopped before it is let go, so it does not go on driving the canvas group after
    // disposal.
    if (fade_) fade_->Kill();
    fade_.reset();
    zone_.reset();
}

void PremiumStyleBannerWidget::SubscribeToEventsInternal() {
    const auto self = platform::RefTo<PremiumStyleBannerWidget>(*this);
    if (const auto button = buyButton.Get())
        buyClick_ = button->onClick.AddListener([self] {
            if (const auto banner = self.Get()) banner->OnBuyClicked();
        });
    if (const auto button = closeButton.Get())
        closeClick_ = button->onClick.AddListener([self] {
            if (const auto banner = self.Get()) banner->Hide();
        });
}

void PremiumStyleBannerWidget::UnSubscribeToEventsInternal() {
    buyClick_.Unsubscribe();
    closeClick_.Unsubscribe();
}

std::string PremiumStyleBannerWidget::Text(const std::string& key, const char* sheet) const {
    // Without a localization service the key itself is shown, so a label is never left blank for
    // that reason.
    return localization_ ? localization_->Get(key, sheet) : key;
}

void PremiumStyleBannerWidget::SetData(std::shared_ptr<rules::VeskoZoneController> zone) {
    zone_ = std::move(zone);
    // A null zone is stored too: it stops the countdown and makes buy clicks do nothing, while the
    // labels keep their former text.
    if (!zone_) return;
    if (auto* offer = zone_->FlashOffer(); offer && offer->FlashOffer) {
        // The flag is set before RefreshView, so the refresh already works with the offer marked
        // as opened.
        offer->FlashOffer->Model()->HasBeenOpened = true;
        offer->RefreshView();
    }
    if (const auto button = buyButton.Get()) {
        const auto inGame = PremiumInGame(staticModel_.get(), *zone_);
        button->SetValue(static_cast<float>(inGame ? inGame->amount : 0));
    }
    SetName();
    SetTimer();
    SetIcon();
}

void PremiumStyleBannerWidget::SetName() {
    const auto label = nameLabel.Get();
    if (!label || !zone_) return;
    const auto type = zone_->ZoneType();
    // These two zone types take their name from a separate premium key. A localizationKey of CHAIR
    // would be looked up as CHAIR_NAME_PREMIUM for them and as CHAIR_NAME for other types, both in
    // the ZONES sheet.
    const bool premiumName = type == rules::eZoneType::ChairCut || type == rules::eZoneType::ShampooChair;
    label->text =
        Text(kTitleKey, "UI") + " " +
        Text(zone_->StaticModel().localizationKey + (premiumName ? kPremiumNameSuffix : kNameSuffix),
             "ZONES");
}

void PremiumStyleBannerWidget::SetTimer() {
    const auto label = timerLabel.Get();
    const auto* offer = zone_ ? zone_->FlashOffer() : nullptr;
    // Without a running offer the label keeps its last text.
    if (!label || !offer || !offer->FlashOffer) return;
    const int seconds = offer->FlashOffer->RemainingTime();
    // With no localization the bare number of seconds is shown, so 90 seconds left reads "90".
    label->text = localization_
                      ? core::IntExtensions::ToShortReadableTime(
                            *localization_, seconds, -1, core::TIME_UNIT::SECOND, core::TIME_UNIT::DAY)
                      : std::to_string(seconds);
}

void PremiumStyleBannerWidget::SetIcon() {
    if (!zone_) return;
    // The record's zone type text is the enumeration's name.
    const std::vector<std::string> parts{zone_->StaticModel().zoneType,
                                         zone_->StaticModel().premiumStyleName};
    // Gives the same form of name as StyleIconName: zone type Sofa and premium style Gold make
    // icon_Sofa_Gold.
    framework::ShowSprite(assets_.get(), styleIcon.Get(),
                          platform::Localization::FormatText(kIconPattern, parts));
}

void PremiumStyleBannerWidget::Show() {
    const auto group = canvasGroup.Get();
    if (!group) return;
    // Set before the fade starts, because the completion handler checks it. If Hide runs during
    // the fade-in, showing_ is false again and a late completion cannot mark the banner visible.
    showing_ = true;
    // Input opens at once, so the buttons already react while the banner is still fading in.
    group->interactable = true;
    group->blocksRaycasts = true;
    // The running fade is stopped first, so that two fades never drive the same group against each
    // other.
    if (fade_) fade_->Kill();
    fade_ = core::ui::UIAnimations::FadeIn(canvasGroup, kFadeDuration);
    const auto self = platform::RefTo<PremiumStyleBannerWidget>(*this);
    if (fade_)
        fade_->OnComplete([self] {
            if (const auto banner = self.Get(); banner && banner->showing_) banner->isVisible_ = true;
        });
}

void PremiumStyleBannerWidget::Hide() {
    // Both flags drop before the group is checked and before the fade-out begins. IsVisible is
    // therefore false at once, and TickInternal does not call Hide again on the next frame.
    showing_ = false;
    isVisible_ = false;
    const auto group = canvasGroup.Get();
    if (!group) return;
    group->interactable = false;
    group->blocksRaycasts = false;
    if (fade_) fade_->Kill();
    fade_ = core::ui::UIAnimations::FadeOut(canvasGroup, kFadeDuration);
}

void PremiumStyleBannerWidget::RefreshBuyButton() {
    if (const auto button = buyButton.Get()) button->Refresh();
}

void PremiumStyleBannerWidget::TickInternal(float) {
    if (!isVisible_ || !zone_) return;
    const auto* offer = zone_->FlashOffer();
    if (offer && offer->IsFlashOfferAvailable())
        SetTimer();
    else
        Hide();
}

void PremiumStyleBannerWidget::OnBuyClicked() {
    if (!zone_ || !listener_) return;
    const auto* style = zone_->Style();
    // The zone record gives the premium style by name, so its index is looked up at the click; it
    // is -1 when the zone has no style object.
    const int index = style ? style->GetIndexForStyleName(zone_->StaticModel().premiumStyleName) : -1;
    listener_->OnFurnitureStyleBought(index, PremiumInGame(staticModel_.get(), *zone_));
}

}  // namespace salon::ui::menus::furniture
