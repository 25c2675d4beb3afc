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
    if (const auto background = _background.Get()) _originalColor = background->color;
    ParentCanvas = GetComponentInParent<platform::ui::CanvasGroup>(true);
    ParentScroll = GetComponentInParent<platform::ui::ScrollRect>(true);
    if (const auto scroll = ParentScroll.Get()) {
        IsHorizontalScroll = scroll->horizontal;
        IsVerticalScroll = scroll->vertical;
    }
    SetInteractable(true);
    _isDraggin = false;
    _parentScrollAttemptDone = false;
    _acumulatedDelta = {};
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
    _isInteractable = interactable;
    OnInteractableSet();
}

bool ButtonBase::IsParentCanvasInteractable() const {
    const auto group = ParentCanvas.Get();
    return !group || group->interactable;
}

void ButtonBase::OnPointerDown(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    if (!_isInteractable || IsPressedDown) return;
    _acumulatedDelta = {};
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
    if (!WouldClick()) return;
    ShowClickAnimation();
    onClick.Invoke();
    TimeLastClick = GameTime();
}

void ButtonBase::ShowClickAnimation() { ShowClickFxFeedback(); }

void ButtonBase::ShowClickFxFeedback() {
    if (const auto fx = _onClickedFx.Get()) fx->Play();
    if (soundService) soundService->PlaySound(_useCustomSound ? _soundName : std::string(kDefaultClickSound));
}

void ButtonBase::KillTransformTweens() {
    auto* tweens = Tweens();
    const auto owner = gameObject();
    if (tweens && owner) tweens->Kill(&owner->transform());
}

void ButtonBase::ShowClickDownAnimation(float duration) {
    auto* tweens = Tweens();
    if (!tweens) return;
    if (_animateOnClick) {
        KillTransformTweens();
        if (const auto owner = gameObject())
            platform::tween::TweenScale(*tweens, *owner, {0.9f, 0.9f, 0.9f}, duration)
                ->SetEase(Ease::OutQuad);
    }
    if (_changeColor) {
        if (const auto background = _background.Get()) {
            // A quarter of the way to opaque black.
            const Color target{_originalColor.r + (0 - _originalColor.r) * 0.25f,
                               _originalColor.g + (0 - _originalColor.g) * 0.25f,
                               _originalColor.b + (0 - _originalColor.b) * 0.25f,
                               _originalColor.a + (1 - _originalColor.a) * 0.25f};
            platform::ui::TweenColor(*tweens, *background, target, duration)->SetEase(Ease::OutQuad);
        }
    }
}

void ButtonBase::ShowClickReleasedAnimation(float duration) {
    auto* tweens = Tweens();
    if (_animateOnClick && tweens) {
        KillTransformTweens();
        if (const auto owner = gameObject())
            platform::tween::TweenScale(*tweens, *owner, {1, 1, 1}, duration)->SetEase(Ease::OutBack);
    }
    const auto background = _background.Get();
    if (_changeColor && tweens && background) {
        auto tween = platform::ui::TweenColor(*tweens, *background, _originalColor, duration);
        tween->SetEase(Ease::OutQuad);
        tween->OnComplete([self = platform::RefTo<ButtonBase>(*this)] {
            if (const auto button = self.Get()) button->onClickReleased.Invoke();
        });
    } else {
        onClickReleased.Invoke();
    }
}

void ButtonBase::OnInteractableSet() {
    const auto background = _background.Get();
    if (_changeSprite && background) background->sprite = _isInteractable ? _enabledSprite : _disabledSprite;
    if (_changeColor) {
        _originalColor = _isInteractable ? _enabledColor : _disabledColor;
        FadeColorTo(_originalColor);
    }
}

void ButtonBase::SetColorBackground(Color color) {
    _originalColor = color;
    FadeColorTo(color);
}

void ButtonBase::FadeColorTo(Color color) {
    if (_colorSequence) _colorSequence->Kill();
    _colorSequence.reset();
    auto* tweens = Tweens();
    const auto background = _background.Get();
    if (!background) return;
    if (!tweens) {
        background->color = color;
        return;
    }
    _colorSequence = tweens->CreateSequence();
    auto tween = platform::ui::TweenColor(*tweens, *background, color, COLOR_FADE_DURATION);
    tween->SetEase(Ease::OutQuad);
    _colorSequence->Append(tween);
}

bool ButtonBase::ThresholdPassed() const {
    const auto* screen = screen_.Get(*this);
    const float dpi = screen ? screen->dpi : 0.0f;
    const float moved =
        std::sqrt(_acumulatedDelta.x * _acumulatedDelta.x + _acumulatedDelta.y * _acumulatedDelta.y);
    return moved >= dpi * INCH_THRESHOLD;
}

void ButtonBase::OnDrag(platform::ui::PointerEventData& eventData) {
    if (!_parentScrollAttemptDone) {
        ParentScroll = GetComponentInParent<platform::ui::ScrollRect>(true);
        _parentScrollAttemptDone = true;
    }
    if (!_isDraggin) {
        _acumulatedDelta = _acumulatedDelta + eventData.delta;
        if (!IsPointerInside || ThresholdPassed()) StartDrag(eventData);
        if (!_isDraggin) return;
    }
    if (const auto scroll = ParentScroll.Get()) scroll->OnDrag(eventData);
}

void ButtonBase::StartDrag(platform::ui::PointerEventData& eventData) {
    _isDraggin = true;
    // Does not click: the gesture is handed over.
    ReleaseClick();
    if (const auto scroll = ParentScroll.Get()) scroll->OnBeginDrag(eventData);
}

void ButtonBase::OnEndDrag(platform::ui::PointerEventData& eventData) {
    if (_isDraggin) {
        if (const auto scroll = ParentScroll.Get()) scroll->OnEndDrag(eventData);
    }
    _isDraggin = false;
}

}  // namespace core::ui
