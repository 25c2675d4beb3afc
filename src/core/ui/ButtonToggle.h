/*
 * Declares a selectable button whose parts are optional references: the animations skip a part
 * that is not set. Two sets of size, sprite and colours describe the normal and the expanded look,
 * and the sequences move between them. Start subscribes by itself, while Initialize allows an
 * owner to do it earlier; calling both is fine because a new subscription replaces the old one.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace core::ui {

// Beside an engine toggle: expands and recolours itself when the toggle turns on, and shrinks back when
// it turns off. It subscribes to the toggle when it starts.
class ButtonToggle : public platform::Cloneable<ButtonToggle> {
  public:
    // The id given to every sequence that NewSequence makes, so these sequences share one id
    // across all buttons of this type.
    static constexpr const char* kSequenceId = "UI";

    // Both events are invoked after the animation has been built and the sound started, not when
    // the animation ends.
    platform::ui::UiEvent<bool> onSelected;
    platform::ui::UiEvent<bool> onDeselected;
    // Its preferred size is what gets animated, between normalSize_ and expandedSize_.
    platform::Ref<platform::ui::LayoutElement> element_;
    platform::Ref<platform::ui::Text> label_;
    platform::Ref<platform::ui::Image> icon_;
    platform::Ref<platform::ui::Image> background_;
    // Faded to alpha 1 when selected and to 0 when deselected.
    platform::Ref<platform::ui::CanvasGroup> nameGroup_;
    platform::Vector2 normalSize_;
    platform::Vector2 expandedSize_;
    // Sprite names, assigned to the background image by a callback inside the sequence: at the
    // start when expanding, near the end when shrinking.
    std::string normalBackground_;
    std::string expandedBackground_;
    platform::Color normalBackgroundColor_ = platform::Color::White();
    platform::Color expandedBackgroundColor_ = platform::Color::White();
    // The label colours are used for the icon too.
    platform::Color normalLabelColor_ = platform::Color::White();
    platform::Color expandedLabelColor_ = platform::Color::White();
    platform::Ref<platform::audio::AudioSource> audioSource_;
    // Set by SubscribeToEvents after a listener was added and cleared by UnSubscribeToEvents;
    // changing it from outside would break the pairing with valueChanged_.
    bool IsSubscribedToEvents = false;

    void Initialize() { SubscribeToEvents(); }
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Select();
    void Deselect();
    void Toggle();
    bool interactable() const;
    void SetInteractable(bool interactable);
    bool IsSelected() const;

    platform::tween::SequencePtr ShowPressedAnimation(float duration);
    platform::tween::SequencePtr ShowSelectedAnimation(float duration);
    platform::tween::SequencePtr ShowDeselectedAnimation(float duration);
    void PlaySound();

    static constexpr std::string_view kTypeName = "ButtonToggle";
    template <class V>
    void Describe(V& v) {
        v("_element", element_);
        v("_label", label_);
        v("_icon", icon_);
        v("_background", background_);
        v("_nameGroup", nameGroup_);
        v("_normalSize", normalSize_);
        v("_expandedSize", expandedSize_);
        v("_normalBackground", normalBackground_);
        v("_expandedBackground", expandedBackground_);
        v("_normalBackgroundColor", normalBackgroundColor_);
        v("_expandedBackgroundColor", expandedBackgroundColor_);
        v("_normalLabelColor", normalLabelColor_);
        v("_expandedLabelColor", expandedLabelColor_);
        v("_audioSource", audioSource_);
        v.Internal(toggle_);
    }

  protected:
    // An override that does not call the base version loses the animation, the sound and the event
    // together.
    virtual void OnSelected();
    virtual void OnDeselected();
    void Start() override { SubscribeToEvents(); }

  private:
    // The toggle on this object, found at first use.
    platform::Ref<platform::ui::Toggle> TheToggle();
    platform::tween::SequencePtr NewSequence() const;
    void OnValueChanged(bool on);

    platform::Ref<platform::ui::Toggle> toggle_;

  private:
    // Holds the listener on the toggle's change event; UnSubscribeToEvents releases it.
    platform::SubscriptionSlot valueChanged_;
};

}  // namespace core::ui
