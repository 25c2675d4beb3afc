#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace services::consent {

// A popup for a consent failure: a message and a close button. While enabled it listens to the close
// button, whose click runs OnCloseButton when set. Nothing in the game shows it yet.
class ConsentErrorPopup : public platform::Cloneable<ConsentErrorPopup> {
  public:
    platform::Ref<platform::ui::Text> label_;
    platform::Ref<platform::ui::Button> closeButton_;
    std::function<void()> OnCloseButton;

    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    void SetActive(bool active);
    // Sets the message only; the popup stays as active as it was.
    void ShowWithMessage(const std::string& text);

    static constexpr std::string_view kTypeName = "ConsentErrorPopup";
    template <class V>
    void Describe(V& v) {
        v("_label", label_);
        v("_closeButton", closeButton_);
    }

  private:
    platform::SubscriptionSlot click_;
};

}  // namespace services::consent
