/*
 * Runs the shared part of the one-button popups: it writes the labels and ties the button to the
 * menu's initialise, subscribe, unsubscribe and dispose steps. A click reaches the subclass
 * through OnContinueClicked.
 */
#include "salon/ui/framework/popups/MessagePopup.h"

#include "core/ui/ButtonBase.h"
#include "salon/ui/framework/popups/PopupParts.h"

namespace salon::ui::framework {

// Copies the scene references but not `continueClick_`: the subscription belongs to the popup that
// made it, and the copy makes its own when it subscribes.
MessagePopup::MessagePopup(const MessagePopup& other)
    : VeskoMenu(other),
      titleLabel(other.titleLabel),
      descriptionLabel(other.descriptionLabel),
      buttonLabel(other.buttonLabel),
      continueButton(other.continueButton) {}

void MessagePopup::SetTexts(const std::string& title, const std::string& description,
                            const std::string& button) {
    WriteLabel(titleLabel, title);
    WriteLabel(descriptionLabel, description);
    WriteLabel(buttonLabel, button);
}

void MessagePopup::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto button = continueButton.Get()) button->Initialize();
}

void MessagePopup::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto button = continueButton.Get()) button->Dispose();
}

void MessagePopup::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    const auto button = continueButton.Get();
    if (!button) return;
    // The handler holds a Ref instead of `this` and resolves it at each click, so it does nothing
    // once Get returns null.
    const auto self = platform::RefTo<MessagePopup>(*this);
    continueClick_ = button->onClick.AddListener([self] {
        if (const auto popup = self.Get()) popup->OnContinueClicked();
    });
}

void MessagePopup::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    continueClick_.Unsubscribe();
}

}  // namespace salon::ui::framework
