/*
 * Runs a widget's pop-up as one tween sequence and moves the widget beside its reference on each
 * update. The running sequence sits in a State that only the bubble owns; the callbacks hold it
 * weakly to tell whether the bubble still exists. Follow may be called before or during Play,
 * because the reference and placement are read anew at each update.
 */
#include "salon/rules/utilities/FloatingBubble.h"

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace salon::rules {

FloatingBubble::FloatingBubble() : state_(std::make_shared<State>()) {}

void FloatingBubble::Follow(platform::Ref<platform::GameObject> reference, Placement placement) {
    reference_ = std::move(reference);
    placement_ = std::move(placement);
}

void FloatingBubble::FollowReference(platform::GameObject& widget) const {
    const auto reference = reference_.Get();
    if (!reference || !placement_) return;
    widget.transform().SetPosition(
        placement_(reference->transform().position(), widget.transform().position()));
}

bool FloatingBubble::IsAnimating() const { return state_->sequence && state_->sequence->IsActive(); }

void FloatingBubble::Stop() {
    // Taken out of the state before Kill, so the kill callback finds no match there and the local
    // pointer keeps the sequence alive through the call.
    const auto sequence = std::move(state_->sequence);
    if (sequence && sequence->IsActive()) sequence->Kill();
}

void FloatingBubble::Play(platform::tween::TweenManager& tweens, platform::GameObject& widget,
                          const Timing& timing, std::function<void()> onHidden) {
    Stop();
    auto grow = platform::tween::TweenScale(tweens, widget, {1, 1, 1}, timing.grow);
    if (timing.growEase != platform::tween::Ease::Unset) grow->SetEase(timing.growEase);
    auto shrink = platform::tween::TweenScale(tweens, widget, {0, 0, 0}, timing.shrink);
    shrink->SetEase(platform::tween::Ease::InBack);
    auto sequence = tweens.CreateSequence();
    if (timing.delay > 0) sequence->AppendInterval(timing.delay);
    // With delay 0.5, grow 0.2, hold 1 and shrink 0.3, the shrink starts at 1.7 and ends at 2.0.
    sequence->Append(grow).AppendInterval(timing.hold).Append(shrink);
    state_->sequence = sequence;

    const std::weak_ptr<State> state = state_;
    const platform::Ref<platform::GameObject> widgetRef(&widget);
    sequence->OnUpdate([this, state, widgetRef] {
        const auto live = widgetRef.Get();
        // The lock guards the captured this: the State dies with the bubble, so a live one means
        // this is still valid.
        if (state.lock() && live) FollowReference(*live);
    });
    sequence->OnComplete([state, onHidden = std::move(onHidden)] {
        if (state.lock() && onHidden) onHidden();
    });
    // Capturing a raw pointer avoids a sequence that owns itself through its callback, and
    // comparing it keeps an old sequence from clearing a newer one.
    sequence->OnKill([state, raw = sequence.get()] {
        const auto live = state.lock();
        if (live && live->sequence.get() == raw) live->sequence.reset();
    });
}

}  // namespace salon::rules
