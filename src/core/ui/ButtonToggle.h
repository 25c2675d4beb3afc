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
    static constexpr const char* kSequenceId = "UI";

    platform::ui::UiEvent<bool> onSelected;
    platform::ui::UiEvent<bool> onDeselected;
    platform::Ref<platform::ui::LayoutElement> _element;
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Image> _background;
    platform::Ref<platform::ui::CanvasGroup> _nameGroup;
    platform::Vector2 _normalSize;
    platform::Vector2 _expandedSize;
    std::string _normalBackground;
    std::string _expandedBackground;
    platform::Color _normalBackgroundColor = platform::Color::White();
    platform::Color _expandedBackgroundColor = platform::Color::White();
    platform::Color _normalLabelColor = platform::Color::White();
    platform::Color _expandedLabelColor = platform::Color::White();
    platform::Ref<platform::audio::AudioSource> _audioSource;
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
        v("_element", _element);
        v("_label", _label);
        v("_icon", _icon);
        v("_background", _background);
        v("_nameGroup", _nameGroup);
        v("_normalSize", _normalSize);
        v("_expandedSize", _expandedSize);
        v("_normalBackground", _normalBackground);
        v("_expandedBackground", _expandedBackground);
        v("_normalBackgroundColor", _normalBackgroundColor);
        v("_expandedBackgroundColor", _expandedBackgroundColor);
        v("_normalLabelColor", _normalLabelColor);
        v("_expandedLabelColor", _expandedLabelColor);
        v("_audioSource", _audioSource);
        v.Internal(_toggle);
    }

  protected:
    virtual void OnSelected();
    virtual void OnDeselected();
    void Start() override { SubscribeToEvents(); }

  private:
    // The toggle on this object, found at first use.
    platform::Ref<platform::ui::Toggle> TheToggle();
    platform::tween::SequencePtr NewSequence() const;
    void OnValueChanged(bool on);

    platform::Ref<platform::ui::Toggle> _toggle;

  private:
    platform::SubscriptionSlot valueChanged_;
};

}  // namespace core::ui
