#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/Menu.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace platform {
class Localization;
}
namespace data::splash {

// The popup that reports a failed login with its error code. It fades and bounces in and out; nothing
// closes it once shown.
class LoginErrorPopup : public platform::Cloneable<LoginErrorPopup, core::ui::Menu> {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kProxyErrorKey = "UI_PROXY_ERROR";
    static constexpr const char* kMessageKey = "UI_LOGIN_ERROR_MESSAGE";
    static constexpr const char* kCodeFormatKey = "UI_LOGIN_ERROR_FORMAT";
    static constexpr float kBounciness = 1.7f;
    static constexpr float kDuration = 0.2f;

    platform::Ref<platform::ui::CanvasGroup> contentArea_;
    platform::Ref<platform::ui::Text> errorMessageLabel_;
    platform::Ref<platform::ui::Text> errorCodeLabel_;

    // The proxy message for a proxy error, else the generic one; the code through the localised format.
    void SetData(int errorCode);

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "LoginErrorPopup";
    template <class V>
    void Describe(V& v) {
        core::ui::Menu::Describe(v);
        v("_contentArea", contentArea_);
        v("_errorMessageLabel", errorMessageLabel_);
        v("_errorCodeLabel", errorCodeLabel_);
    }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}

  private:
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace data::splash
