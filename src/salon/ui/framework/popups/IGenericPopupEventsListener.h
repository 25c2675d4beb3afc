/*
 * Carries the generic popup's button click to the object that answers it.
 */
#pragma once

namespace salon::ui::framework {

class IGenericPopupEventsListener {
  public:
    virtual ~IGenericPopupEventsListener() = default;
    virtual void OnContinueButtonClicked() = 0;
};

}  // namespace salon::ui::framework
