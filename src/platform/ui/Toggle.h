#pragma once

#include <string>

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

    std::string TypeName() const override { return "Toggle"; }

  private:
    bool isOn_ = false;
};

}  // namespace platform::ui
