/*
 * Fills the choice popup and opens it, then runs the callback of the chosen button at the end of
 * the closing sequence.
 */
#include "salon/ui/framework/popups/ChoicePopupController.h"

namespace salon::ui::framework {

platform::tween::SequencePtr ChoicePopupController::ShowMenu(const ChoicePopupContent& content,
                                                             std::function<void()> onConfirm,
                                                             std::function<void()> onCancel) {
    onConfirmCallback_ = std::move(onConfirm);
    onCancelCallback_ = std::move(onCancel);
    if (const auto view = menu.Get()) view->SetData(content);
    return MenuController::ShowMenu();
}

void ChoicePopupController::CloseThen(std::function<void()> callback) {
    auto sequence = HideMenu();
    // An empty callback, such as the default `onCancel`, is skipped and the popup just closes.
    if (callback) sequence->AppendCallback(std::move(callback));
}

}  // namespace salon::ui::framework
