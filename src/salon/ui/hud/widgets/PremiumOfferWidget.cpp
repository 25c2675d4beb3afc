/*
 * Shows a badge with a countdown for a flash offer and opens the offer's zone on a tap. Show and
 * Hide set activeOffer_ and start the bounce, and TickInternal rewrites the label while an offer
 * is active. The tap takes a separate path: ZoneToOpen asks the offer system for the zone id, then
 * the two lookups find the zone and the screens.
 */
#include "salon/ui/hud/widgets/PremiumOfferWidget.h"

#include "core/formatting/IntExtensions.h"
#include "core/ui/UIAnimations.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/rules/offers/FlashOfferController.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"
#include "salon/rules/offers/eFlashOfferType.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::ui::hud {

namespace {
constexpr float kBounciness = 1.7f;
constexpr float kBounceInDuration = 0.1f;
constexpr float kBounceOutDuration = 0.05f;
}  // namespace

void PremiumOfferWidget::Inject(platform::DiContainer& container) {
    // The lambdas keep the handle, not the container reference, because they run at a later tap.
    // If the container is gone by then, they return null and OnClicked logs a warning.
    const auto handle = container.handle();
    InjectFlashOffers(
        container.TryResolve<rules::IFlashOfferSystem>(),
        [handle] {
            const auto live = handle.Get();
            return live ? live->TryResolve<game::IFurnitureStyleScreens>() : nullptr;
        },
        [handle](const std::string& id) -> std::shared_ptr<rules::VeskoZoneController> {
            const auto live = handle.Get();
            const auto zones = live ? live->TryResolve<modules::zones::Primary::IZonesSystem>() : nullptr;
            // A zone whose controller is of another type gives null here and is treated like one
            // that was not found.
            return zones ? std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find(id)) : nullptr;
        });
}

void PremiumOfferWidget::InitializeInternal() {
    if (auto* button = premiumOfferButton.Get()) button->Initialize();
    // The badge starts both transparent and inactive.
    if (auto* group = premiumOfferGroup.Get()) {
        group->alpha = 0;
        if (const auto object = group->gameObject()) object->SetActive(false);
    }
}

void PremiumOfferWidget::DisposeInternal() {
    if (auto* button = premiumOfferButton.Get()) button->Dispose();
    offer_.reset();
    activeOffer_ = false;
}

void PremiumOfferWidget::SubscribeToEventsInternal() {
    if (auto* button = premiumOfferButton.Get())
        click_ = button->onClick.AddListener([this] { OnClicked(); });
}

void PremiumOfferWidget::UnSubscribeToEventsInternal() { click_.Unsubscribe(); }

void PremiumOfferWidget::Show(std::shared_ptr<rules::FlashOfferController> premiumOffer) {
    offer_ = std::move(premiumOffer);
    activeOffer_ = true;
    bounce_ = core::ui::UIAnimations::BouncyScaleIn(premiumOfferGroup, kBounciness, kBounceInDuration);
    // InitializeInternal left alpha at 0, so it is raised here for the bounce to be seen.
    if (auto* group = premiumOfferGroup.Get()) group->alpha = 1;
}

void PremiumOfferWidget::Hide() {
    // Stops the countdown in TickInternal. The offer itself is kept, so PremiumOffer still returns
    // it until the next Show or a dispose.
    activeOffer_ = false;
    bounce_ = core::ui::UIAnimations::BouncyScaleOut(premiumOfferGroup, kBounciness, kBounceOutDuration);
}

void PremiumOfferWidget::TickInternal(float deltaTime) {
    (void)deltaTime;
    if (!activeOffer_ || !offer_) return;
    if (auto* label = timerLabel.Get())
        label->text = core::IntExtensions::ToCronometer(offer_->RemainingTime(), core::TIME_UNIT::SECOND,
                                                        core::TIME_UNIT::HOUR);
}

std::string PremiumOfferWidget::ZoneToOpen() const {
    // Looks the offer up by its fixed id instead of using offer_, so the result does not depend on
    // what was passed to Show.
    const auto offer = flashOfferSystem_ ? flashOfferSystem_->Find(PREMIUM_STYLE_OFFER) : nullptr;
    if (!offer || !offer->Model() || !offer->Model()->StaticModel) return {};
    // The type is checked first, then the cast confirms that the persistent model is the one with
    // a zone id. A failure at either step gives an empty string, which means there is nothing to
    // open.
    if (offer->Model()->StaticModel->type != "ZonePremiumStyle") return {};
    const auto record = std::dynamic_pointer_cast<rules::ZonePremiumStyleFlashOfferPersistentModel>(
        offer->GeneratePersistentModel());
    return record ? record->zoneId : std::string();
}

void PremiumOfferWidget::OnClicked() {
    const std::string zoneId = ZoneToOpen();
    // No zone is an ordinary case and is ignored silently; a zone id that leads to no zone or no
    // screens is logged below.
    if (zoneId.empty()) return;
    const auto zone = zones_ ? zones_(zoneId) : nullptr;
    const auto screens = screens_ ? screens_() : nullptr;
    if (!zone || !screens) {
        platform::Log::Warning("#UI# The premium offer's zone \"" + zoneId + "\" cannot be opened");
        return;
    }
    game::FurnitureStyleMenuOptions options;
    options.showBanner = true;
    screens->ShowFurnitureStyleMenu(*zone, std::move(options));
}

}  // namespace salon::ui::hud
