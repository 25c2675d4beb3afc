#include "salon/ui/hud/widgets/PremiumOfferWidget.h"

#include "core/formatting/IntExtensions.h"
#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/offers/FlashOfferController.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"
#include "salon/rules/offers/eFlashOfferType.h"

namespace salon::ui::hud {

namespace {
constexpr float kBounciness = 1.7f;
constexpr float kBounceInDuration = 0.1f;
constexpr float kBounceOutDuration = 0.05f;
}  // namespace

void PremiumOfferWidget::Inject(platform::DiContainer& container) {
    flashOfferSystem_ = container.TryResolve<rules::IFlashOfferSystem>();
}

void PremiumOfferWidget::InitializeInternal() {
    if (auto* button = premiumOfferButton.Get()) button->Initialize();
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
    if (auto* group = premiumOfferGroup.Get()) group->alpha = 1;
}

void PremiumOfferWidget::Hide() {
    activeOffer_ = false;
    bounce_ = core::ui::UIAnimations::BouncyScaleOut(premiumOfferGroup, kBounciness, kBounceOutDuration);
}

void PremiumOfferWidget::TickInternal(float deltaTime) {
    (void)deltaTime;
    if (!activeOffer_ || !offer_) return;
    if (auto* label = timerLabel.Get())
        label->text = core::util::IntExtensions::ToCronometer(
            offer_->RemainingTime(), core::util::TIME_UNIT::SECOND, core::util::TIME_UNIT::HOUR);
}

std::string PremiumOfferWidget::ZoneToOpen() const {
    const auto offer = flashOfferSystem_ ? flashOfferSystem_->Find(PREMIUM_STYLE_OFFER) : nullptr;
    if (!offer || !offer->Model() || !offer->Model()->StaticModel) return {};
    if (offer->Model()->StaticModel->type != "ZonePremiumStyle") return {};
    const auto record = std::dynamic_pointer_cast<rules::ZonePremiumStyleFlashOfferPersistentModel>(
        offer->GeneratePersistentModel());
    return record ? record->zoneId : std::string();
}

void PremiumOfferWidget::OnClicked() {
    const std::string zoneId = ZoneToOpen();
    if (zoneId.empty()) return;
    // The furniture-style menu is a later screen.
    platform::Log::Info("#UI# The furniture style menu is not in this build; the offer of zone \"" + zoneId +
                        "\" opens nothing");
}

}  // namespace salon::ui::hud
