/*
 * Sets the icon and texts of the generic popup, opens it, and hides it again when its button
 * reports a click.
 */
#pragma once

#include <functional>
#include <string>

#include "salon/ui/framework/popups/GenericPopup.h"
#include "salon/ui/framework/popups/IGenericPopupEventsListener.h"
#include "salon/ui/framework/popups/MessagePopupController.h"

namespace salon::ui::framework {

class GenericPopupController : public MessagePopupController<GenericPopup>,
                               public IGenericPopupEventsListener {
  public:
    // An empty icon name shows no icon.
    platform::tween::SequencePtr ShowMenu(const std::string& titleText, const std::string& descriptionText,
                                          const std::string& buttonText, const std::string& iconName,
                                          std::function<void()> onOpen = {}) {
        // Done before Open, and for an empty name too, because the view keeps its last icon: a
        // message without one would otherwise show the icon of the message before.
        if (const auto view = menu.Get()) view->SetIcon(iconName);
        return Open(titleText, descriptionText, buttonText, std::move(onOpen));
    }
    void OnContinueButtonClicked() override { HideMenu(); }
};

}  // namespace salon::ui::framework
