/*
 * Ties the close button's subscription to the popup's enabled state and tolerates missing label,
 * button or object references.
 */
#include "services/consent/ConsentErrorPopup.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace services::consent {

void ConsentErrorPopup::OnEnable() {
    if (const auto button = closeButton_.Get()) click_ = button->onClick.AddListener([this] { OnClick(); });
}

// The listener captures a raw this, so it is dropped as soon as the popup is disabled and added
// again on enabling.
void ConsentErrorPopup::OnDisable() { click_.Unsubscribe(); }

void ConsentErrorPopup::OnClick() {
    if (OnCloseButton) OnCloseButton();
}

void ConsentErrorPopup::SetActive(bool active) {
    if (const auto object = gameObject().Get()) object->SetActive(active);
}

void ConsentErrorPopup::ShowWithMessage(const std::string& text) {
    if (const auto label = label_.Get()) label->text = text;
}

}  // namespace services::consent
