/*
 * StartShow and Finish both run through ScaleTo, which drops the container's running tween first,
 * so a quick release turns a half-finished pop-in into the shrink. The container is active from
 * StartShow until the shrink ends.
 */
#include "salon/game/select/SelectView.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace salon::game::select {

void SelectView::Inject(platform::DiContainer& di) {
    screen_.Inject(di);
    tweens_.Inject(di);
}

void SelectView::SetPosition(platform::Vector2 screenPosition) {
    auto* target = container.Get();
    const auto* screen = screen_.Get(*this);
    if (!target || !screen) return;
    // Searched for on first use, then kept for later presses.
    if (!parentCanvas_) parentCanvas_ = target->GetComponentInParent<platform::ui::Canvas>(true);
    const auto canvas = parentCanvas_.Get();
    const auto rect = canvas ? canvas->gameObject()->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect || screen->width <= 0 || screen->height <= 0) return;
    const platform::Vector2 size = rect->size();
    const float vx = screenPosition.x / static_cast<float>(screen->width);
    const float vy = screenPosition.y / static_cast<float>(screen->height);
    // Subtracting one half maps the screen's middle to 0. On a 1000x2000 screen with a 500x1000
    // canvas, a touch at (750, 1000) gives x = 0.25 * 500 = 125 and y = 0 + 150.
    target->transform().SetLocalPosition(
        {(vx - 0.5f) * size.x + OFFSET.x, (vy - 0.5f) * size.y + OFFSET.y, OFFSET.z});
}

void SelectView::StartShow() {
    auto* target = container.Get();
    if (!target) return;
    if (auto* fill = fillImage.Get()) fill->fillAmount = 0;
    // Zeroed before activation, so the ring doesn't appear at its old size.
    target->transform().SetLocalScale({0, 0, 0});
    target->SetActive(true);
    ScaleTo(1, false);
}

void SelectView::ShowProgress(float progress) {
    if (auto* fill = fillImage.Get()) fill->fillAmount = progress;
}

void SelectView::Finish() { ScaleTo(0, true); }

void SelectView::ScaleTo(float scale, bool deactivateAfter) {
    auto* target = container.Get();
    if (!target) return;
    auto* found = tweens_.Get(*this);
    // The callback captures this reference instead of the raw pointer, because the object may be
    // gone when the tween ends.
    const platform::Ref<platform::GameObject> handle = container;
    const auto done = [handle, deactivateAfter] {
        if (const auto live = handle.Get(); live && deactivateAfter) live->SetActive(false);
    };
    if (!found) {
        target->transform().SetLocalScale({scale, scale, scale});
        done();
        return;
    }
    auto& tweens = *found;
    // Otherwise a shrink left from the previous press could finish later and deactivate the ring
    // just shown.
    tweens.Kill(&target->transform());
    auto tween = platform::tween::TweenScale(tweens, *target, {scale, scale, scale}, SCALE_DURATION);
    tween->SetEase(deactivateAfter ? platform::tween::Ease::OutBounce : platform::tween::Ease::InBounce);
    tween->OnComplete(done);
}

}  // namespace salon::game::select
