#pragma once

#include <functional>
#include <string>

#include "salon/ui/framework/MenuController.h"

namespace salon::ui::framework {

// The controller of a popup with one closing button (error and generic message popups): fills the texts,
// opens it and runs `onOpen` once it is fully shown; the button closes it.
template <class TPopup>
class MessagePopupController : public MenuController<TPopup> {
  protected:
    platform::tween::SequencePtr Open(const std::string& title, const std::string& description,
                                      const std::string& button, std::function<void()> onOpen) {
        if (const auto view = this->menu.Get()) view->SetTexts(title, description, button);
        auto sequence = MenuController<TPopup>::ShowMenu();
        if (onOpen) sequence->AppendCallback(std::move(onOpen));
        return sequence;
    }
};

}  // namespace salon::ui::framework
