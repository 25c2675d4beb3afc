/*
 * Lets the choice popup report its answer without knowing the controller that acts on it.
 */
#pragma once

namespace salon::ui::framework {

class IChoicePopupEventsListener {
  public:
    virtual ~IChoicePopupEventsListener() = default;
    virtual void OnConfirmButtonClicked() = 0;
    virtual void OnCancelButtonClicked() = 0;
};

}  // namespace salon::ui::framework
