#include "salon/ui/framework/SlideBottomMenuAnimation.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace salon::ui::framework {

using core::ui::UIAnimations;

namespace {

platform::Ref<platform::ui::RectTransform> RectOf(const platform::Ref<platform::ui::CanvasGroup>& group) {
    const auto live = group.Get();
    const auto object = live ? live->gameObject() : nullptr;
    return object ? object->GetComponent<platform::ui::RectTransform>() : nullptr;
}

}  // namespace

void SlideBottomMenuAnimation::Initialize() {
    if (const auto rect = RectOf(content_).Get()) {
        startPosition_ = rect->anchoredPosition;
        startY_ = startPosition_.y;
    }
}

void SlideBottomMenuAnimation::Dispose() {
    if (const auto rect = RectOf(content_).Get()) rect->anchoredPosition = startPosition_;
}

platform::tween::SequencePtr SlideBottomMenuAnimation::Show() {
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::AppearVertical(content_, kOffScreenY, startY_, kDuration));
    sequence->Join(UIAnimations::FadeIn(content_, kDuration));
    sequence->Join(UIAnimations::FadeIn(background_, kDuration));
    return sequence;
}

platform::tween::SequencePtr SlideBottomMenuAnimation::Hide() {
    // The disappearance reads its values as offsets from where the panel is, so the panel goes down from
    // there to the same off-screen height it came up from, whatever its rest height.
    const auto rect = RectOf(content_).Get();
    const float currentY = rect ? rect->anchoredPosition.y : startY_;
    auto sequence = NewSequence();
    sequence->Append(UIAnimations::DisappearVertical(content_, 0, kOffScreenY - currentY, kDuration));
    sequence->Join(UIAnimations::FadeOut(content_, kDuration));
    sequence->Join(UIAnimations::FadeOut(background_, kDuration));
    return sequence;
}

}  // namespace salon::ui::framework
