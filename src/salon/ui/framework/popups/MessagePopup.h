#pragma once

#include <string>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"

namespace salon::ui::framework {

// A popup with a title, a message and one button that its listener answers (the error and the generic
// message popups).
class MessagePopup : public VeskoMenu {
  public:
    // Set on the scene object.
    platform::Ref<platform::ui::Text> titleLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<platform::ui::Text> buttonLabel;
    platform::Ref<core::ui::ButtonBase> continueButton;
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_titleLabel", titleLabel);
        v("_descriptionLabel", descriptionLabel);
        v("_buttonLabel", buttonLabel);
        v("_continueButton", continueButton);
    }

    void SetTexts(const std::string& title, const std::string& description, const std::string& button);

  protected:
    MessagePopup() = default;
    MessagePopup(const MessagePopup& other);

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // The button was clicked: tell the listener.
    virtual void OnContinueClicked() = 0;

  private:
    platform::SubscriptionSlot continueClick_;
};

}  // namespace salon::ui::framework
