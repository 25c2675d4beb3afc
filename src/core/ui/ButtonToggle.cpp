/*
 * Turns the on and off changes of the engine toggle on the same object into animation, sound and
 * an event. SubscribeToEvents hooks OnValueChanged to the toggle; from there OnSelected or
 * OnDeselected builds the matching 0.2 second sequence, plays the sound and invokes the event.
 * Select, Deselect and Toggle just set the toggle, so the look follows them through that
 * subscription. The selected state is kept in the toggle, not here.
 */
#include "core/ui/ButtonToggle.h"

#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTweens.h"

namespace core::ui {

using platform::tween::Ease;
using platform::tween::SequencePtr;

// Looks the toggle up again on a later call if none was found, so a toggle added after the first
// call is still picked up.
platform::Ref<platform::ui::Toggle> ButtonToggle::TheToggle() {
    if (!toggle_) toggle_ = GetComponent<platform::ui::Toggle>();
    return toggle_;
}

void ButtonToggle::SubscribeToEvents() {
    // Initialize and Start both lead here, so a repeated call replaces the listener instead of
    // adding a second one.
    if (IsSubscribedToEvents) UnSubscribeToEvents();
    const auto toggle = TheToggle().Get();
    if (!toggle) {
        platform::Log::Error("#UI# ButtonToggle on " + name() + " has no toggle");
        // IsSubscribedToEvents stays false on this path, so UnSubscribeToEvents has nothing to
        // undo and a later call can try again.
        return;
    }
    // The listener holds a reference that it checks on each change, so it does nothing once the
    // button is gone.
    valueChanged_ =
        toggle->onValueChanged.AddListener([self = platform::RefTo<ButtonToggle>(*this)](bool on) {
            if (const auto button = self.Get()) button->OnValueChanged(on);
        });
    IsSubscribedToEvents = true;
}

void ButtonToggle::UnSubscribeToEvents() {
    if (!IsSubscribedToEvents) return;
    valueChanged_.Unsubscribe();
    IsSubscribedToEvents = false;
}

void ButtonToggle::OnValueChanged(bool on) {
    if (on)
        OnSelected();
    else
        OnDeselected();
}

void ButtonToggle::Select() {
    if (const auto toggle = TheToggle().Get()) toggle->SetIsOn(true);
}

void ButtonToggle::Deselect() {
    if (const auto toggle = TheToggle().Get()) toggle->SetIsOn(false);
}

void ButtonToggle::Toggle() {
    if (const auto toggle = TheToggle().Get()) toggle->SetIsOn(!toggle->isOn());
}

// Being const, this cannot fill the cache through TheToggle, so it searches the object while
// toggle_ is empty. Without a toggle the answer is false.
bool ButtonToggle::interactable() const {
    const auto toggle = toggle_ ? toggle_.Get() : GetComponent<platform::ui::Toggle>().Get();
    return toggle && toggle->interactable;
}

void ButtonToggle::SetInteractable(bool interactable) {
    if (const auto toggle = TheToggle().Get()) toggle->interactable = interactable;
}

bool ButtonToggle::IsSelected() const {
    const auto toggle = toggle_ ? toggle_.Get() : GetComponent<platform::ui::Toggle>().Get();
    return toggle && toggle->isOn();
}

void ButtonToggle::OnSelected() {
    ShowSelectedAnimation(0.2f);
    PlaySound();
    onSelected.Invoke(true);
}

void ButtonToggle::OnDeselected() {
    ShowDeselectedAnimation(0.2f);
    PlaySound();
    // The argument is true here as well: listeners learn of the deselection from which event
    // fires, not from its value.
    onDeselected.Invoke(true);
}

void ButtonToggle::PlaySound() {
    if (const auto source = audioSource_.Get()) source->Play();
}

// Without a world or its tween manager the result is a free-standing sequence, so callers get a
// non-null one in both cases.
SequencePtr ButtonToggle::NewSequence() const {
    SequencePtr sequence;
    if (auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr)
        sequence = tweens->CreateSequence();
    else
        sequence = std::make_shared<platform::tween::Sequence>();
    sequence->SetId(kSequenceId);
    return sequence;
}

// A press has no visual of its own; the empty sequence still gives callers something to chain or
// wait on.
SequencePtr ButtonToggle::ShowPressedAnimation(float duration) {
    (void)duration;
    return NewSequence();
}

SequencePtr ButtonToggle::ShowSelectedAnimation(float d) {
    auto sequence = NewSequence();
    auto* found = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (!found) return sequence;
    auto& tweens = *found;
    // The callback captures copies of the background reference and the sprite name, so it does not
    // need the button to be alive when it runs.
    sequence->InsertCallback(0, [background = background_, sprite = expandedBackground_] {
        if (const auto image = background.Get()) image->sprite = sprite;
    });
    if (const auto element = element_.Get()) {
        auto size = platform::ui::TweenPreferredSize(tweens, *element, expandedSize_, d);
        size->SetEase(Ease::OutQuad);
        sequence->Insert(0, size);
    }
    if (const auto background = background_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *background, expandedBackgroundColor_, d));
    if (const auto label = label_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *label, expandedLabelColor_, d));
    // The icon has no colour of its own and follows the label's.
    if (const auto icon = icon_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *icon, expandedLabelColor_, d));
    // The name fades in during the last quarter, when the element is nearly at full size: with d =
    // 0.2 it starts at 0.15 and ends at 0.2.
    if (const auto group = nameGroup_.Get())
        sequence->Insert(0.75f * d, platform::ui::TweenAlpha(tweens, *group, 1, 0.25f * d));
    return sequence;
}

SequencePtr ButtonToggle::ShowDeselectedAnimation(float d) {
    auto sequence = NewSequence();
    auto* found = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (!found) return sequence;
    auto& tweens = *found;
    // The reverse order of the selected animation: the name goes first, gone after a quarter of
    // the time, before the element has shrunk far.
    if (const auto group = nameGroup_.Get())
        sequence->Insert(0, platform::ui::TweenAlpha(tweens, *group, 0, 0.25f * d));
    if (const auto background = background_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *background, normalBackgroundColor_, d));
    if (const auto label = label_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *label, normalLabelColor_, d));
    if (const auto icon = icon_.Get())
        sequence->Insert(0, platform::ui::TweenColor(tweens, *icon, normalLabelColor_, d));
    if (const auto element = element_.Get()) {
        auto size = platform::ui::TweenPreferredSize(tweens, *element, normalSize_, 0.9f * d);
        size->SetEase(Ease::OutQuad);
        // A start at 0.1 d plus a length of 0.9 d ends exactly at d: for d = 0.2, from 0.02 to
        // 0.2.
        sequence->Insert(0.1f * d, size);
    }
    // The expanded sprite stays until the element is almost back to its normal size; for d = 0.2
    // the swap comes at 0.18.
    sequence->InsertCallback(0.9f * d, [background = background_, sprite = normalBackground_] {
        if (const auto image = background.Get()) image->sprite = sprite;
    });
    return sequence;
}

}  // namespace core::ui
