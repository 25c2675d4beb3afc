#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// The plain button: a left click (or submit while selected) raises onClick when interactable.
class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static constexpr std::string_view kTypeName = "Button";

  private:
    void Press();
};

}  // namespace platform::ui
