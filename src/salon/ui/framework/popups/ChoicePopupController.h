#pragma once

#include <functional>

#include "salon/ui/framework/MenuController.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/framework/popups/IChoicePopupEventsListener.h"

namespace salon::ui::framework {

// Asks a question; the answer's callback runs once the popup has finished closing. Closing it another way
// runs neither.
class ChoicePopupController : public MenuController<ChoicePopup>, public IChoicePopupEventsListener {
  public:
    // Fills the popup and replaces both callbacks even when the popup is already open (then only the opening
    // is refused).
    platform::tween::SequencePtr ShowMenu(const ChoicePopupContent& content, std::function<void()> onConfirm,
                                          std::function<void()> onCancel = {});

    void OnConfirmButtonClicked() override { CloseThen(onConfirmCallback_); }
    void OnCancelButtonClicked() override { CloseThen(onCancelCallback_); }

  private:
    void CloseThen(std::function<void()> callback);
    std::function<void()> onConfirmCallback_;
    std::function<void()> onCancelCallback_;
};

}  // namespace salon::ui::framework
