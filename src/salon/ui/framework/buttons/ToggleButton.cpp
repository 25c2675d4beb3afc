/*
 * Holds an on/off state and shows it by moving a knob between two points and colouring the
 * background. Release flips the state through Toggle, which stores it, calls Refresh and then
 * raises onToggle. Refresh either jumps to the end look or animates to it, and a single sequence
 * is kept so that a new change first finishes the old one.
 */
#include "salon/ui/framework/buttons/ToggleButton.h"

#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiTweens.h"

namespace salon::ui::framework {

using platform::tween::Ease;

void ToggleButton::Initialize(bool startsOn) {
    onToggle.RemoveAllListeners();
    // The listeners are already gone, so this first Toggle notifies nobody; subscribe after
    // Initialize.
    Toggle(startsOn, true);
}

void ToggleButton::Toggle(bool isOn, bool inmediate) {
    isOn_ = isOn;
    Refresh(inmediate);
    onToggle.Invoke(isOn_);
}

void ToggleButton::ForceToggleNoCallback(bool isOn) {
    isOn_ = isOn;
    Refresh(true);
}

void ToggleButton::Dispose() { onToggle.RemoveAllListeners(); }

void ToggleButton::OnPointerDown(platform::ui::PointerEventData& eventData) { eventData.Use(); }

void ToggleButton::OnPointerUp(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    Toggle(!isOn_, false);
}

void ToggleButton::Refresh(bool inmediate) {
    const auto point = (isOn_ ? switchOnPoint_ : switchOffPoint_).Get();
    const auto knob = switchTransform_.Get();
    const auto background = backgroundImage_.Get();
    const platform::Color color = isOn_ ? backgroundOnColor_ : backgroundOffColor_;
    // Left running, the old sequence would go on writing its colour and position over the new
    // target.
    if (sequence_ && sequence_->IsActive()) sequence_->Complete(true);
    sequence_.reset();
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (inmediate || !tweens) {
        if (background) background->color = color;
        if (knob && point) knob->anchoredPosition = point->anchoredPosition;
        return;
    }
    sequence_ = tweens->CreateSequence();
    if (background) {
        auto tween = platform::ui::TweenColor(*tweens, *background, color, animationDuration_);
        tween->SetEase(Ease::InOutCubic);
        sequence_->Join(tween);
    }
    if (knob && point) {
        auto tween =
            platform::ui::TweenAnchoredPosition(*tweens, *knob, point->anchoredPosition, animationDuration_);
        tween->SetEase(Ease::InOutCubic);
        // Joined, so the knob slides while the colour changes.
        sequence_->Join(tween);
    }
}

}  // namespace salon::ui::framework
