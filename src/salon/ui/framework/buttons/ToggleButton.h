#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Color.h"

namespace salon::ui::framework {

// An on/off switch: a release on it flips it, sliding the knob to the on or off point and recolouring the
// background. The knob and the two points are siblings, so the knob takes a point's anchored position.
// Only a release, Toggle, ForceToggleNoCallback or Initialize change the state.
class ToggleButton : public platform::Cloneable<ToggleButton>,
                     public platform::ui::IPointerDownHandler,
                     public platform::ui::IPointerUpHandler {
  public:
    platform::ui::UiEvent<bool> onToggle;

    bool IsOn() const { return isOn_; }

    // Drops the listeners of onToggle, then switches to `startsOn` at once (onToggle fires with it).
    void Initialize(bool startsOn);
    // Stores the state, shows it (animated unless `inmediate`) and fires onToggle.
    void Toggle(bool isOn, bool inmediate);
    // Stores the state and shows it at once, without the event.
    void ForceToggleNoCallback(bool isOn);
    void Dispose();

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    static constexpr std::string_view kTypeName = "ToggleButton";
    template <class V>
    void Describe(V& v) {
        v("_switchTransform", switchTransform_);
        v("_switchOnPoint", switchOnPoint_);
        v("_switchOffPoint", switchOffPoint_);
        v("_backgroundImage", backgroundImage_);
        v("_backgroundOnColor", backgroundOnColor_);
        v("_backgroundOffColor", backgroundOffColor_);
        v("_animationDuration", animationDuration_);
        v("_isOn", isOn_);
    }

  private:
    // A still-running switch ends first (its callbacks too), so two quick flips never fight.
    void Refresh(bool inmediate);

    platform::Ref<platform::ui::RectTransform> switchTransform_;
    platform::Ref<platform::ui::RectTransform> switchOnPoint_;
    platform::Ref<platform::ui::RectTransform> switchOffPoint_;
    platform::Ref<platform::ui::Image> backgroundImage_;
    platform::Color backgroundOnColor_ = platform::Color::White();
    platform::Color backgroundOffColor_ = platform::Color::White();
    float animationDuration_ = 0.2f;
    platform::tween::SequencePtr sequence_;
    bool isOn_ = true;
};

}  // namespace salon::ui::framework
