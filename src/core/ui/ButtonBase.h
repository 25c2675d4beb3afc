#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace core::audio {
class ISoundService;
}

namespace core::ui {

// The framework's button: squeezes when pressed and springs back on release, darkens its background
// while pressed, plays a click sound and an optional effect, swaps sprite and colour when disabled, and
// inside a scroll view hands the gesture over to it once the finger has moved half an inch, so lists of
// buttons still scroll.
//
// Gesture: idle -> pressed (pointer down while interactable) -> released inside (click), or released
// outside / left / handed to the scroll view (no click) -> idle. Handed over lasts until the end drag.
class ButtonBase : public platform::Cloneable<ButtonBase>,
                   public platform::ui::IPointerDownHandler,
                   public platform::ui::IPointerUpHandler,
                   public platform::ui::IPointerEnterHandler,
                   public platform::ui::IPointerExitHandler,
                   public platform::ui::IDragHandler,
                   public platform::ui::IBeginDragHandler,
                   public platform::ui::IEndDragHandler {
  public:
    static constexpr float INCH_THRESHOLD = 0.5f;
    static constexpr float COLOR_FADE_DURATION = 0.1f;
    static constexpr float SCALE_DURATION = 0.15f;
    static constexpr const char* kDefaultClickSound = "ui_button_click";

    platform::Ref<platform::ui::Image> background_;
    bool changeSprite_ = false;
    std::string enabledSprite_;
    std::string disabledSprite_;
    bool changeColor_ = false;
    platform::Color enabledColor_ = platform::Color::White();
    platform::Color disabledColor_ = platform::Color::White();
    bool animateOnClick_ = true;
    platform::Ref<platform::ui::ParticleEffect> onClickedFx_;
    bool useCustomSound_ = false;
    std::string soundName_;

    platform::ui::UiEvent<> onClick;
    platform::ui::UiEvent<> onClickReleased;

    std::shared_ptr<audio::ISoundService> soundService;

    // Game seconds of the last click.
    float TimeLastClick = 0;
    bool IsPressedDown = false;
    bool IsPointerInside = false;
    platform::Ref<platform::ui::CanvasGroup> ParentCanvas;
    platform::Ref<platform::ui::ScrollRect> ParentScroll;
    bool IsHorizontalScroll = false;
    bool IsVerticalScroll = false;

    void Initialize();
    void Dispose();
    bool Interactable() const { return isInteractable_; }
    void SetInteractable(bool interactable);
    // A new resting colour, faded to.
    void SetColorBackground(platform::Color color);
    bool IsParentCanvasInteractable() const;
    // The gesture has been handed to the scroll view.
    bool isDragging() const { return isDraggin_; }

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;
    void OnPointerEnter(platform::ui::PointerEventData& eventData) override;
    void OnPointerExit(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override { (void)eventData; }
    void OnEndDrag(platform::ui::PointerEventData& eventData) override;

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "ButtonBase";
    template <class V>
    void Describe(V& v) {
        v("_background", background_);
        v("_changeSprite", changeSprite_);
        v("_enabledSprite", enabledSprite_);
        v("_disabledSprite", disabledSprite_);
        v("_changeColor", changeColor_);
        v("_enabledColor", enabledColor_);
        v("_disabledColor", disabledColor_);
        v("_animateOnClick", animateOnClick_);
        v("_onClickedFx", onClickedFx_);
        v("_useCustomSound", useCustomSound_);
        v("_soundName", soundName_);
        v.Internal(ParentCanvas, ParentScroll);
    }

  protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void StartDrag(platform::ui::PointerEventData& eventData);
    virtual void StartClick();
    virtual void ReleaseClick();
    virtual void ShowClickDownAnimation(float duration);
    virtual void ShowClickReleasedAnimation(float duration);
    virtual void ShowClickAnimation();
    virtual void OnClickDetected();
    virtual void OnInteractableSet();

    void OnDisable() override;

    // Effect and sound of a click.
    void ShowClickFxFeedback();
    // Whether the base would count a release as a click now.
    bool WouldClick() const { return isInteractable_ && IsPointerInside && !isDraggin_; }
    // Game seconds now (0 outside a scene).
    float GameTime() const;
    void KillTransformTweens();
    platform::tween::TweenManager* Tweens() const;

    bool isInteractable_ = true;
    bool isDraggin_ = false;

  private:
    bool ThresholdPassed() const;
    void FadeColorTo(platform::Color color);

    platform::tween::SequencePtr colorSequence_;
    platform::Color originalColor_ = platform::Color::White();
    platform::Vector2 acumulatedDelta_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
    platform::InjectedService<platform::Screen> screen_;
    bool parentScrollAttemptDone_ = false;
};

}  // namespace core::ui
