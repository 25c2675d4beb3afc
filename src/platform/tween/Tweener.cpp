/*
 * Turns a playing position into an eased fraction and hands it to Apply.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace platform::tween {

Tweener::Tweener(float duration, Ease ease) : duration_(std::max(0.0f, duration)), ease_(ease) {}

Tweener& Tweener::SetEase(Ease ease, float overshoot, float period) {
    if (ease != Ease::Unset) ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return *this;
}

void Tweener::Render(double position, bool) {
    // Zero length counts as the end, avoiding a division by zero; position 0.5 of 2 gives 0.25.
    const float u = duration_ <= 0 ? 1.0f : static_cast<float>(std::clamp(position / duration_, 0.0, 1.0));
    Apply(Evaluate(ease_, u, overshoot_, period_));
}

}  // namespace platform::tween
