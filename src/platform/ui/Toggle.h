#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// An on/off switch: a left click (or submit) flips it when interactable; every change raises
// onValueChanged with the new state.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static constexpr std::string_view kTypeName = "Toggle";
    template <class V>
    void Describe(V& v) {
        Selectable::Describe(v);
        v.Custom("isOn", [this](const auto& in) {
            bool on = isOn();
            if (in(on)) SetIsOnWithoutNotify(on);
        });
    }

  private:
    bool isOn_ = false;
};

}  // namespace platform::ui
