/*
 * Opens the error popup through the shared Open step and, as the popup's listener, hides it when
 * its button is clicked.
 */
#pragma once

#include <functional>
#include <string>

#include "salon/ui/framework/popups/ErrorPopup.h"
#include "salon/ui/framework/popups/IErrorPopupEventsListener.h"
#include "salon/ui/framework/popups/MessagePopupController.h"

namespace salon::ui::framework {

class ErrorPopupController : public MessagePopupController<ErrorPopup>, public IErrorPopupEventsListener {
  public:
    // This declaration hides the base ShowMenu that takes no arguments, so callers of this type
    // have to supply the texts.
    platform::tween::SequencePtr ShowMenu(const std::string& titleText, const std::string& descriptionText,
                                          const std::string& buttonText, std::function<void()> onOpen = {}) {
        return Open(titleText, descriptionText, buttonText, std::move(onOpen));
    }
    void OnContinueButtonClicked() override { HideMenu(); }
};

}  // namespace salon::ui::framework
