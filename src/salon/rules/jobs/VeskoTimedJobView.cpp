/*
 * Draws the progress of a timed job by setting a material value and scaling a container object. A
 * start empties the bar and grows it, progress calls fill it, and a finish fills it and shrinks
 * it.
 */
#include "salon/rules/jobs/VeskoTimedJobView.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace salon::rules {

void VeskoTimedJobView::Inject(platform::DiContainer& container) { tweens_.Inject(container); }

platform::Vector3 VeskoTimedJobView::Position() const {
    return gameObject() ? transform()->position() : platform::Vector3::Zero();
}

void VeskoTimedJobView::SetPosition(platform::Vector3 position) {
    if (gameObject()) transform()->SetPosition(position);
}

void VeskoTimedJobView::ShowProgress(float progress) {
    // The value is passed on unclamped, so callers keep it between 0 and 1.
    if (auto* renderer = renderer_.Get()) renderer->OwnMaterial()->SetFloat(FILL_PROPERTY, progress);
}

void VeskoTimedJobView::ShowStart() {
    // Pooled bars are reused and ShowFinish leaves them full, so the fill is emptied before the
    // bar grows into view.
    ShowProgress(0);
    ScaleTo(SHOWN_SCALE, true);
}

void VeskoTimedJobView::ShowFinish() {
    ShowProgress(1);
    ScaleTo(0, false);
}

void VeskoTimedJobView::ScaleTo(float scale, bool growing) {
    auto* container = container_.Get();
    auto* found = tweens_.Get(*this);
    // Without a container or a tween manager the scale stays as it is; the fill has already been
    // set by then.
    if (!container || !found) return;
    auto& tweens = *found;
    // A finish right after a start replaces the pop-in rather than racing it.
    tweens.Kill(&container->transform());
    // OutBack overshoots the 0.75 target a little and settles back, while InBack swells slightly
    // before shrinking to 0. Both last 0.2 seconds and start from the current scale.
    platform::tween::TweenScale(tweens, *container, {scale, scale, scale}, SCALE_DURATION)
        ->SetEase(growing ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack, BACK_OVERSHOOT);
}

}  // namespace salon::rules
