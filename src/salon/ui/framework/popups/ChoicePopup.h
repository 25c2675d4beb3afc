#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"

namespace salon::ui::framework {

class IChoicePopupEventsListener;

// What the choice popup shows: texts already localised; an empty sprite name keeps the image's own sprite.
struct ChoicePopupContent {
    std::string title{};
    std::string message{};
    std::string rejectButtonText{};
    std::string acceptButtonText{};
    bool showCloseButton = false;
    bool showIcon = false;
    std::string iconSprite{};
    bool showIconBackground = false;
    std::string iconBackgroundSprite{};
};

// A question with a confirm and an optional reject button, and an optional icon over its background. Only its
// two buttons answer the listener; closing it any other way (close button, back key) answers nothing.
class ChoicePopup : public platform::Cloneable<ChoicePopup, VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "ChoicePopup";
    // Set on the scene object.
    platform::Ref<platform::ui::Text> titleLabel;
    platform::Ref<platform::ui::Text> messageLabel;
    platform::Ref<platform::ui::Text> rejectButtonLabel;
    platform::Ref<platform::ui::Text> confirmButtonLabel;
    platform::Ref<core::ui::ButtonBase> rejectButton;
    platform::Ref<core::ui::ButtonBase> confirmButton;
    // Holds both icon images.
    platform::Ref<platform::GameObject> icon;
    platform::Ref<platform::ui::Image> iconImage;
    platform::Ref<platform::ui::Image> iconBackgroundImage;
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_titleLabel", titleLabel);
        v("_messageLabel", messageLabel);
        v("_rejectButtonLabel", rejectButtonLabel);
        v("_confirmButtonLabel", confirmButtonLabel);
        v("_rejectButton", rejectButton);
        v("_confirmButton", confirmButton);
        v("_icon", icon);
        v("_iconImage", iconImage);
        v("_iconBackgroundImage", iconBackgroundImage);
    }

    ChoicePopup() = default;
    ChoicePopup(const ChoicePopup& other);

    void SetData(const ChoicePopupContent& content);

    void Inject(platform::DiContainer& container) override;
    void InjectListener(std::shared_ptr<IChoicePopupEventsListener> listener) {
        listener_ = std::move(listener);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Only the two buttons: the background button does not close this popup.
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    std::shared_ptr<IChoicePopupEventsListener> listener_;
    // The sprites the two images carry when the popup is initialised.
    std::string defaultIconSprite_;
    std::string defaultIconBackgroundSprite_;
    platform::SubscriptionSlot rejectClick_;
    platform::SubscriptionSlot confirmClick_;
};

}  // namespace salon::ui::framework
