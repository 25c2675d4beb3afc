#include "core/ui/ButtonRepeatable.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace core::ui {

void ButtonRepeatable::StartClick() {
    IsPressedDown = true;
    ShowClickDownAnimation(0.2f);
    if (_isInteractable) {
        ClicksCount = 0;
        _timeLastClickFx = 0;
        _clickDelay = _startClicksDelay;
    }
}

void ButtonRepeatable::ReleaseClick() {
    KillTransformTweens();
    ShowClickReleasedAnimation(0.2f);
    IsPressedDown = false;
}

void ButtonRepeatable::Update() {
    if (!IsPressedDown) return;
    if (!_isInteractable) {
        ReleaseClick();
        return;
    }
    if (!IsPointerInside) return;
    const float now = GameTime();
    if (ClicksCount == 1) {
        if (now >= TimeLastClick + _secondClickDelay) {
            ClicksCount = 2;
            OnClickDetected();
            _clickDelay = _startClicksDelay;
        }
    } else if (now >= TimeLastClick + _clickDelay) {
        ++ClicksCount;
        const float progress =
            _clicksForFinalDelay > 0
                ? std::clamp(static_cast<float>(ClicksCount) / static_cast<float>(_clicksForFinalDelay), 0.0f,
                             1.0f)
                : 1.0f;
        _clickDelay = _startClicksDelay + (_finalClicksDelay - _startClicksDelay) * progress;
        OnClickDetected();
    }
}

void ButtonRepeatable::ShowClickAnimation() {
    KillTransformTweens();
    auto* tweens = Tweens();
    const auto owner = gameObject();
    if (tweens && owner) {
        // Flash with two flashes: linearly to 0.95 in the first half, back in the second.
        platform::tween::TweenScale(*tweens, *owner, {0.95f, 0.95f, 0.95f}, _clickDelay)
            ->SetEase(platform::tween::Ease::Flash, 2);
    }
    const float now = GameTime();
    if (now - _timeLastClickFx >= _clickFxMinDelay) {
        ShowClickFxFeedback();
        _timeLastClickFx = now;
    }
}

}  // namespace core::ui
