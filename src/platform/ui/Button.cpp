/*
 * Left clicks and submits both end in Press, which raises onClick only if the button is
 * interactable then.
 */
#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform::ui
