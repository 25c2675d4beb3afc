#include "salon/ui/framework/ShowUpMenuAnimation.h"

#include "core/ui/UIAnimations.h"

namespace salon::ui::framework {

using core::ui::UIAnimations;

// The three tweens start together, so the transition lasts as long as each of them.
platform::tween::SequencePtr ShowUpMenuAnimation::Show() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::BouncyScaleIn(content_, kBounciness, kDuration));
    sequence->Join(UIAnimations::FadeIn(content_, kDuration));
    sequence->Join(UIAnimations::FadeIn(background_, kDuration));
    return sequence;
}

platform::tween::SequencePtr ShowUpMenuAnimation::Hide() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::BouncyScaleOut(content_, kBounciness, kDuration));
    sequence->Join(UIAnimations::FadeOut(content_, kDuration));
    sequence->Join(UIAnimations::FadeOut(background_, kDuration));
    return sequence;
}

}  // namespace salon::ui::framework
