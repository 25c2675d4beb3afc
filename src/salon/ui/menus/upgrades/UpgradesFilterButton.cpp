/*
 * Draws the two states of a filter tab and animates it under the pointer. Activate and Deactivate
 * both go through Show, which keeps the flag and the looks in step. A press activates the tab
 * before it raises onClick; switching off the other tab is left to the listener.
 */
#include "salon/ui/menus/upgrades/UpgradesFilterButton.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace salon::ui::menus::upgrades {

void UpgradesFilterButton::Show(bool activated) {
    activated_ = activated;
    // Each part is optional, and the flag is already set, so a missing image does not affect
    // IsActivated.
    if (const auto background = backgroundImage.Get())
        background->sprite = activated ? activatedBackgroundSprite : deactivatedBackgroundSprite;
    const platform::Color color = activated ? activatedColor : deactivatedColor;
    if (const auto image = typeImage.Get()) image->color = color;
    if (const auto label = typeLabel.Get()) label->color = color;
}

void UpgradesFilterButton::OnPointerDown(platform::ui::PointerEventData&) {
    ScaleTo(kPressedScale, true);
    Activate();
    onClick.Invoke();
}

void UpgradesFilterButton::OnPointerUp(platform::ui::PointerEventData&) { ScaleTo(1, false); }

void UpgradesFilterButton::ScaleTo(float scale, bool pressed) {
    const auto owner = gameObject();
    // Without a world or a tween manager the squeeze is skipped, while activation and the click
    // still happen.
    auto* world = owner ? owner->GetWorld() : nullptr;
    auto* tweens = world ? world->tweens() : nullptr;
    if (!tweens) return;
    // A release can come before the press animation ends; without the kill both tweens would drive
    // the same scale.
    tweens->Kill(&owner->transform());
    // OutBack runs slightly past full size before it settles, which gives the release a small
    // bounce; the press eases in without one.
    platform::tween::TweenScale(*tweens, *owner, {scale, scale, scale}, kScaleDuration)
        ->SetEase(pressed ? platform::tween::Ease::OutQuad : platform::tween::Ease::OutBack);
}

}  // namespace salon::ui::menus::upgrades
