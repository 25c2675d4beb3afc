/*
 * Fills a two-button popup from a content record and passes its clicks to an injected listener.
 * InitializeInternal must run before SetData, because it remembers the sprites that SetData falls
 * back on. The click subscriptions are held as handles, so they can be ended without touching
 * other listeners of the buttons.
 */
#include "salon/ui/framework/popups/ChoicePopup.h"

#include "core/ui/ButtonBase.h"
#include "platform/di/DiContainer.h"
#include "salon/ui/framework/popups/IChoicePopupEventsListener.h"
#include "salon/ui/framework/popups/PopupParts.h"

namespace salon::ui::framework {

// The listener, the click handles and the default sprites are not copied here; injection,
// initialisation and subscription set them on the copy.
ChoicePopup::ChoicePopup(const ChoicePopup& other)
    : Cloneable(other),
      titleLabel(other.titleLabel),
      messageLabel(other.messageLabel),
      rejectButtonLabel(other.rejectButtonLabel),
      confirmButtonLabel(other.confirmButtonLabel),
      rejectButton(other.rejectButton),
      confirmButton(other.confirmButton),
      icon(other.icon),
      iconImage(other.iconImage),
      iconBackgroundImage(other.iconBackgroundImage) {}

void ChoicePopup::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    // Replaces the listener only when one is found, so an earlier one survives an injection
    // without it.
    if (auto listener = container.TryResolve<IChoicePopupEventsListener>()) listener_ = std::move(listener);
}

void ChoicePopup::SetData(const ChoicePopupContent& content) {
    WriteLabel(titleLabel, content.title);
    WriteLabel(messageLabel, content.message);
    WriteLabel(rejectButtonLabel, content.rejectButtonText);
    WriteLabel(confirmButtonLabel, content.acceptButtonText);
    if (const auto image = iconImage.Get()) image->SetEnabled(content.showIcon);
    if (const auto image = iconBackgroundImage.Get()) image->SetEnabled(content.showIconBackground);
    if (auto* close = closeButton.Get()) {
        if (auto* object = close->gameObject().Get()) object->SetActive(content.showCloseButton);
    }
    // The holder contains the icon parts, so it stays active while either of them is wanted.
    if (auto* holder = icon.Get()) holder->SetActive(content.showIcon || content.showIconBackground);
    // An empty sprite name means the default one. It is written back each time, as an earlier
    // content may have left its own sprite in the image. A hidden icon keeps whatever it had.
    if (const auto image = iconImage.Get(); image && content.showIcon)
        image->sprite = content.iconSprite.empty() ? defaultIconSprite_ : content.iconSprite;
    if (const auto image = iconBackgroundImage.Get(); image && content.showIconBackground)
        image->sprite = content.iconBackgroundSprite.empty() ? defaultIconBackgroundSprite_
                                                             : content.iconBackgroundSprite;
}

void ChoicePopup::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto button = rejectButton.Get()) button->Initialize();
    if (const auto button = confirmButton.Get()) button->Initialize();
    // Taken before any content is written; read later, it would pick up the sprite of some content
    // as the default.
    if (const auto image = iconImage.Get()) defaultIconSprite_ = image->sprite;
    if (const auto image = iconBackgroundImage.Get()) defaultIconBackgroundSprite_ = image->sprite;
}

void ChoicePopup::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto button = rejectButton.Get()) button->Dispose();
    if (const auto button = confirmButton.Get()) button->Dispose();
}

void ChoicePopup::SubscribeToEventsInternal() {
    // The handlers hold a reference to the popup instead of a bare pointer, so a click after its
    // destruction does nothing. They read listener_ at the click, which means a listener injected
    // after subscribing is used too.
    const auto self = platform::RefTo<ChoicePopup>(*this);
    if (const auto button = rejectButton.Get()) {
        rejectClick_ = button->onClick.AddListener([self] {
            const auto popup = self.Get();
            if (popup && popup->listener_) popup->listener_->OnCancelButtonClicked();
        });
    }
    if (const auto button = confirmButton.Get()) {
        confirmClick_ = button->onClick.AddListener([self] {
            const auto popup = self.Get();
            if (popup && popup->listener_) popup->listener_->OnConfirmButtonClicked();
        });
    }
}

void ChoicePopup::UnSubscribeToEventsInternal() {
    rejectClick_.Unsubscribe();
    confirmClick_.Unsubscribe();
}

}  // namespace salon::ui::framework
