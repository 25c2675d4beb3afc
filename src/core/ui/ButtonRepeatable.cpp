/*
 * Produces clicks from Update while the button is held, instead of on release. StartClick resets
 * the count and the delay; Update then measures game time from TimeLastClick, which the base
 * OnClickDetected renews with each click. ReleaseClick leaves out OnClickDetected, so letting go,
 * leaving or scrolling ends the run without a click.
 */
#include "core/ui/ButtonRepeatable.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace core::ui {

void ButtonRepeatable::StartClick() {
    IsPressedDown = true;
    ShowClickDownAnimation(0.2f);
    if (isInteractable_) {
        ClicksCount = 0;
        timeLastClickFx_ = 0;
        clickDelay_ = startClicksDelay_;
    }
}

void ButtonRepeatable::ReleaseClick() {
    KillTransformTweens();
    ShowClickReleasedAnimation(0.2f);
    IsPressedDown = false;
}

void ButtonRepeatable::Update() {
    if (!IsPressedDown) return;
    if (!isInteractable_) {
        ReleaseClick();
        return;
    }
    // Holding with the pointer outside pauses the clicks but keeps the count.
    if (!IsPointerInside) return;
    const float now = GameTime();
    if (ClicksCount == 1) {
        if (now >= TimeLastClick + secondClickDelay_) {
            ClicksCount = 2;
            OnClickDetected();
            clickDelay_ = startClicksDelay_;
        }
    } else if (now >= TimeLastClick + clickDelay_) {
        ++ClicksCount;
        const float progress =
            clicksForFinalDelay_ > 0
                ? std::clamp(static_cast<float>(ClicksCount) / static_cast<float>(clicksForFinalDelay_), 0.0f,
                             1.0f)
                : 1.0f;
        // With the defaults, click 10 gives progress 10 / 25 = 0.4 and a delay of 0.2 - 0.15 * 0.4
        // = 0.14 seconds; from click 25 on it stays at 0.05.
        clickDelay_ = startClicksDelay_ + (finalClicksDelay_ - startClicksDelay_) * progress;
        OnClickDetected();
    }
}

void ButtonRepeatable::ShowClickAnimation() {
    KillTransformTweens();
    auto* tweens = Tweens();
    const auto owner = gameObject();
    if (tweens && owner) {
        // Flash with two flashes: linearly to 0.95 in the first half, back in the second.
        platform::tween::TweenScale(*tweens, *owner, {0.95f, 0.95f, 0.95f}, clickDelay_)
            ->SetEase(platform::tween::Ease::Flash, 2);
    }
    const float now = GameTime();
    // At the shortest default delay, 0.05, clicks come faster than the 0.07 limit, so some make no
    // sound or effect.
    if (now - timeLastClickFx_ >= clickFxMinDelay_) {
        ShowClickFxFeedback();
        timeLastClickFx_ = now;
    }
}

}  // namespace core::ui
