/*
 * Runs the flash-offer bubble from Show through repeated Refresh calls to Hide. Show stores the
 * offer and the pool and grows the container, Refresh writes the remaining time, and Hide shrinks
 * the container and then gives the view back to its pool. Both scale changes go through ScaleTo,
 * which also works without a tween manager.
 */
#include "salon/game/zones/VeskoZoneFlashOfferView.h"

#include <string>
#include <utility>

#include "core/formatting/TimeSpanExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/TimeSpan.h"
#include "salon/rules/offers/FlashOfferController.h"

namespace salon::game::zones {

// A clone copies localization_ but not tweens_, so it needs its own Inject before its scaling can
// be animated.
void VeskoZoneFlashOfferView::Inject(platform::DiContainer& di) {
    localization_ = di.TryResolve<platform::Localization>();
    tweens_.Inject(di);
}

platform::Vector3 VeskoZoneFlashOfferView::Position() const {
    return gameObject() ? transform()->position() : platform::Vector3::Zero();
}

void VeskoZoneFlashOfferView::SetPosition(const platform::Vector3& position) {
    if (gameObject()) transform()->SetPosition(position);
}

// Holds the offer strongly until Hide, and the pool only weakly. The timer label is left alone
// here; its text comes from Refresh.
void VeskoZoneFlashOfferView::Show(const std::shared_ptr<rules::FlashOfferController>& offer,
                                   const std::shared_ptr<rules::Secondary::IZoneFlashOfferViewsPool>& pool) {
    flashOffer_ = offer;
    parentPool_ = pool;
    // Without localization the label shows the raw key, UI_PREMIUM_STYLE_OFFER.
    if (auto* label = descriptionLabel.Get()) {
        label->text = localization_ ? localization_->Get(DESCRIPTION_KEY, DESCRIPTION_SHEET)
                                    : std::string(DESCRIPTION_KEY);
    }
    ScaleTo(1, {});
}

// The offer is dropped before the shrinking starts, so a Refresh during the tween leaves the timer
// as it was.
void VeskoZoneFlashOfferView::Hide() {
    flashOffer_.reset();
    // The callback copies weak pointers, so a pending tween keeps neither the pool nor the handle
    // alive. If either is gone by the end, nothing is despawned.
    ScaleTo(0, [pool = parentPool_, handle = poolHandle_] {
        const auto parent = pool.lock();
        const auto self = handle.lock();
        if (parent && self) parent->Despawn(self);
    });
}

void VeskoZoneFlashOfferView::Refresh() {
    if (!flashOffer_) return;
    if (auto* label = timerLabel.Get()) {
        label->text = core::TimeSpanExtensions::ToCronometer(
            platform::TimeSpan::FromSeconds(flashOffer_->RemainingTime()), core::TIME_UNIT::SECOND,
            core::TIME_UNIT::HOUR);
    }
}

void VeskoZoneFlashOfferView::ScaleTo(float scale, std::function<void()> onDone) {
    auto* target = container.Get();
    auto* found = tweens_.Get(*this);
    if (!target || !found) {
        // With no tween manager the final scale is set in one step. On this path onDone runs
        // before ScaleTo returns, so Hide may despawn the view within its own call.
        if (target) target->transform().SetLocalScale({scale, scale, scale});
        if (onDone) onDone();
        return;
    }
    auto& tweens = *found;
    // Stops earlier tweens on this transform first, so that a Show during a shrink does not leave
    // two tweens pulling the scale towards 1 and 0.
    tweens.Kill(&target->transform());
    auto tween = platform::tween::TweenScale(tweens, *target, {scale, scale, scale}, SCALE_DURATION);
    if (onDone) tween->OnComplete(std::move(onDone));
}

}  // namespace salon::game::zones
