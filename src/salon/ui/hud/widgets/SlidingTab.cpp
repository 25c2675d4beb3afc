/*
 * Moves a canvas group between a resting place at x = 0 and a place one width off an edge. Place
 * must run first, since it stores the group and works out both positions. SlideIn and SlideOut
 * keep the sequence they start, and while it is active they refuse another.
 */
#include "salon/ui/hud/widgets/SlidingTab.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace salon::ui::hud {

using core::ui::UIAnimations;

void SlidingTab::Place(platform::Ref<platform::ui::CanvasGroup> group, Edge edge, bool deactivate) {
    group_ = std::move(group);
    auto* canvasGroup = group_.Get();
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    const auto object = canvasGroup->gameObject();
    platform::Ref<platform::ui::RectTransform> rectRef;
    if (object) rectRef = object->GetComponent<platform::ui::RectTransform>();
    auto* rect = rectRef.Get();
    const float width = rect ? rect->rect().width : 0.0f;
    inX_ = 0;
    // A tab 300 wide waits at x = 300 for the right edge and at x = -300 for the left one. Without
    // a rect the width is 0 and both positions coincide.
    outX_ = edge == Edge::Right ? width : -width;
    if (rect) rect->anchoredPosition.x = outX_;
    if (deactivate && object) object->SetActive(false);
}

platform::tween::SequencePtr SlidingTab::MakeSlideIn() const {
    return UIAnimations::AppearHorizontal(group_, outX_, inX_, kSlideDuration);
}

platform::tween::SequencePtr SlidingTab::MakeSlideOut() const {
    return UIAnimations::DisappearHorizontal(group_, inX_, outX_, kSlideDuration);
}

platform::tween::SequencePtr SlidingTab::SlideIn() {
    if (IsSliding()) return nullptr;
    sequence_ = MakeSlideIn();
    return sequence_;
}

platform::tween::SequencePtr SlidingTab::SlideOut() {
    if (IsSliding()) return nullptr;
    sequence_ = MakeSlideOut();
    return sequence_;
}

// The group is kept, but with both positions at 0 a slide would cover no distance until Place runs
// again.
void SlidingTab::Forget() {
    sequence_.reset();
    inX_ = 0;
    outX_ = 0;
}

}  // namespace salon::ui::hud
