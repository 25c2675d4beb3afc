/*
 * Holds a switch's state; clicks and submits both go through SetIsOn, so listeners hear only real
 * changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/PointerEventData.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    // Stored before the event, so a listener reading isOn() sees the new state.
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace platform::ui
