/*
 * Carries the error popup's button click to the object that answers it.
 */
#pragma once

namespace salon::ui::framework {

class IErrorPopupEventsListener {
  public:
    virtual ~IErrorPopupEventsListener() = default;
    virtual void OnContinueButtonClicked() = 0;
};

}  // namespace salon::ui::framework
