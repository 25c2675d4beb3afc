/*
 * Turns pointer events into presses, clicks and scroll drags, and shows them with tweens, sound
 * and an effect. A press goes through StartClick and its end through ReleaseClick, which always
 * asks OnClickDetected; WouldClick then decides whether it counts. Paths that must not click
 * therefore change IsPointerInside or isDraggin_ before they release. These steps are virtual, so
 * a subclass can change when clicks happen while keeping the event handling. originalColor_ is the
 * resting colour that the press and release tweens start from and return to.
 */
#include "core/ui/ButtonBase.h"

#include <cmath>

#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"

namespace core::ui {

using platform::Color;
using platform::tween::Ease;

void ButtonBase::Inject(platform::DiContainer& container) {
    // When nothing resolves, the service already held stays in place instead of being replaced by
    // null.
    if (auto sounds = container.TryResolve<audio::ISoundService>()) soundService = std::move(sounds);
    tweens_.Inject(container);
    screen_.Inject(container);
}

platform::tween::TweenManager* ButtonBase::Tweens() const { return tweens_.Get(*this); }

float ButtonBase::GameTime() const {
    const auto* world = GetWorld();
    return world ? world->clock().time() : 0.0f;
}

void ButtonBase::Initialize() {
    // This colour remains the resting one only while changeColor_ is off; otherwise
    // SetInteractable below replaces it with enabledColor_.
    if (const auto background = background_.Get()) originalColor_ = background->color;
    ParentCanvas = GetComponentInParent<platform::ui::CanvasGroup>(true);
    ParentScroll = GetComponentInParent<platform::ui::ScrollRect>(true);
    if (const auto scroll = ParentScroll.Get()) {
        IsHorizontalScroll = scroll->horizontal;
        IsVerticalScroll = scroll->vertical;
    }
    SetInteractable(true);
    isDraggin_ = false;
    parentScrollAttemptDone_ = false;
    acumulatedDelta_ = {};
    InitializeInternal();
}

void ButtonBase::Dispose() {
    ParentCanvas.Reset();
    ParentScroll.Reset();
    IsHorizontalScroll = false;
    IsVerticalScroll = false;
    DisposeInternal();
}

void ButtonBase::SetInteractable(bool interactable) {
    isInteractable_ = interactable;
    OnInteractableSet();
}

bool ButtonBase::IsParentCanvasInteractable() const {
    const auto group = ParentCanvas.Get();
    // A button with no canvas group above it counts as interactable.
    return !group || group->interactable;
}

void ButtonBase::OnPointerDown(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    // The IsPressedDown test keeps a second pointer from restarting a press that is already
    // running.
    if (!isInteractable_ || IsPressedDown) return;
    acumulatedDelta_ = {};
    StartClick();
}

void ButtonBase::OnPointerUp(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    if (IsPressedDown) ReleaseClick();
}

void ButtonBase::OnPointerEnter(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    IsPointerInside = true;
}

void ButtonBase::OnPointerExit(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    if (!IsPointerInside) return;
    IsPointerInside = false;
    // No click follows: the pointer is outside.
    ReleaseClick();
}

void ButtonBase::OnDisable() {
    if (IsPressedDown) ReleaseClick();
}

void ButtonBase::StartClick() {
    IsPressedDown = true;
    ShowClickDownAnimation(0.2f);
}

void ButtonBase::ReleaseClick() {
    IsPressedDown = false;
    ShowClickReleasedAnimation(0.2f);
    OnClickDetected();
}

void ButtonBase::OnClickDetected() {
    // Stops the releases that come from leaving the button or from handing the gesture to the
    // scroll view.
    if (!WouldClick()) return;
    ShowClickAnimation();
    onClick.Invoke();
    // Set after the listeners run, so during onClick they still read the time of the previous
    // click.
    TimeLastClick = GameTime();
}

void ButtonBase::ShowClickAnimation() { ShowClickFxFeedback(); }

void ButtonBase::ShowClickFxFeedback() {
    if (const auto fx = onClickedFx_.Get()) fx->Play();
    if (soundService) soundService->PlaySound(useCustomSound_ ? soundName_ : std::string(kDefaultClickSound));
}

void ButtonBase::KillTransformTweens() {
    auto* tweens = Tweens();
    const auto owner = gameObject();
    if (tweens && owner) tweens->Kill(&owner->transform());
}

void ButtonBase::ShowClickDownAnimation(float duration) {
    auto* tweens = Tweens();
    if (!tweens) return;
    if (animateOnClick_) {
        // The earlier scale tween must go first, or a quick press and release would leave two
        // tweens driving the same scale.
        KillTransformTweens();
        if (const auto owner = gameObject())
            platform::tween::TweenScale(*tweens, *owner, {0.9f, 0.9f, 0.9f}, duration)
                ->SetEase(Ease::OutQuad);
    }
    if (changeColor_) {
        if (const auto background = background_.Get()) {
            // A quarter of the way to opaque black.
            const Color target{originalColor_.r + (0 - originalColor_.r) * 0.25f,
                               originalColor_.g + (0 - originalColor_.g) * 0.25f,
                               originalColor_.b + (0 - originalColor_.b) * 0.25f,
                               originalColor_.a + (1 - originalColor_.a) * 0.25f};
            // Opaque white goes to 0.75 in each of red, green and blue and keeps alpha 1. The
            // target is worked out from the resting colour, not the current one, so repeated
            // presses do not darken it further.
            platform::ui::TweenColor(*tweens, *background, target, duration)->SetEase(Ease::OutQuad);
        }
    }
}

void ButtonBase::ShowClickReleasedAnimation(float duration) {
    auto* tweens = Tweens();
    if (animateOnClick_ && tweens) {
        KillTransformTweens();
        if (const auto owner = gameObject())
            platform::tween::TweenScale(*tweens, *owner, {1, 1, 1}, duration)->SetEase(Ease::OutBack);
    }
    const auto background = background_.Get();
    // With a colour tween, onClickReleased fires when that tween completes; without one it fires
    // at once, before ReleaseClick reaches OnClickDetected.
    if (changeColor_ && tweens && background) {
        auto tween = platform::ui::TweenColor(*tweens, *background, originalColor_, duration);
        tween->SetEase(Ease::OutQuad);
        // The button may be gone when the tween ends, so the callback holds a reference it can
        // test instead of a bare this.
        tween->OnComplete([self = platform::RefTo<ButtonBase>(*this)] {
            if (const auto button = self.Get()) button->onClickReleased.Invoke();
        });
    } else {
        onClickReleased.Invoke();
    }
}

void ButtonBase::OnInteractableSet() {
    const auto background = background_.Get();
    if (changeSprite_ && background) background->sprite = isInteractable_ ? enabledSprite_ : disabledSprite_;
    if (changeColor_) {
        // The resting colour changes along with the state, so a later release returns to the
        // enabled or disabled colour and not to the old one.
        originalColor_ = isInteractable_ ? enabledColor_ : disabledColor_;
        FadeColorTo(originalColor_);
    }
}

void ButtonBase::SetColorBackground(Color color) {
    originalColor_ = color;
    FadeColorTo(color);
}

void ButtonBase::FadeColorTo(Color color) {
    // Ends a fade still in progress, so that two fades do not pull the background towards
    // different colours.
    if (colorSequence_) colorSequence_->Kill();
    colorSequence_.reset();
    auto* tweens = Tweens();
    const auto background = background_.Get();
    if (!background) return;
    // Without a tween manager the colour is applied immediately, so the state still shows.
    if (!tweens) {
        background->color = color;
        return;
    }
    colorSequence_ = tweens->CreateSequence();
    auto tween = platform::ui::TweenColor(*tweens, *background, color, COLOR_FADE_DURATION);
    tween->SetEase(Ease::OutQuad);
    colorSequence_->Append(tween);
}

bool ButtonBase::ThresholdPassed() const {
    const auto* screen = screen_.Get(*this);
    const float dpi = screen ? screen->dpi : 0.0f;
    const float moved =
        std::sqrt(acumulatedDelta_.x * acumulatedDelta_.x + acumulatedDelta_.y * acumulatedDelta_.y);
    // At 160 dpi the limit is 160 * 0.5 = 80. Without a screen dpi is 0, so the test passes for
    // any movement, even none.
    return moved >= dpi * INCH_THRESHOLD;
}

void ButtonBase::OnDrag(platform::ui::PointerEventData& eventData) {
    // The parent scroll is looked up again on the first drag after Initialize, so a button placed
    // under a scroll view in between still finds it.
    if (!parentScrollAttemptDone_) {
        ParentScroll = GetComponentInParent<platform::ui::ScrollRect>(true);
        parentScrollAttemptDone_ = true;
    }
    if (!isDraggin_) {
        // Deltas are summed as vectors, so this measures distance from the start and not path
        // length: 50 right and then 50 left comes to 0.
        acumulatedDelta_ = acumulatedDelta_ + eventData.delta;
        if (!IsPointerInside || ThresholdPassed()) StartDrag(eventData);
        if (!isDraggin_) return;
    }
    // The event that starts the drag also reaches this line, so the scroll view gets OnBeginDrag
    // and then OnDrag for it.
    if (const auto scroll = ParentScroll.Get()) scroll->OnDrag(eventData);
}

void ButtonBase::StartDrag(platform::ui::PointerEventData& eventData) {
    isDraggin_ = true;
    // Does not click: the gesture is handed over.
    ReleaseClick();
    if (const auto scroll = ParentScroll.Get()) scroll->OnBeginDrag(eventData);
}

void ButtonBase::OnEndDrag(platform::ui::PointerEventData& eventData) {
    // A drag that was never handed over gave the scroll view no OnBeginDrag, so it gets no
    // OnEndDrag either.
    if (isDraggin_) {
        if (const auto scroll = ParentScroll.Get()) scroll->OnEndDrag(eventData);
    }
    isDraggin_ = false;
}

}  // namespace core::ui
