#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}

namespace services::video {

// The tracking confirmation panel. Hidden from its creation and, as nothing shows it, hidden for good;
// it survives scene loads and the live one is reachable as Instance.
class IdfaConfirmationMenu : public platform::Cloneable<IdfaConfirmationMenu> {
  public:
    platform::Ref<platform::GameObject> background_;
    platform::Ref<platform::GameObject> content_;
    std::string text_;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void SetText(std::string text) { text_ = std::move(text); }
    void SetCallback(std::function<void()> action) { callback_ = std::move(action); }
    // The one button of the panel; runs the callback only while the panel is shown.
    void OnButtonClicked();
    [[nodiscard]] bool IsShown() const { return shown_; }

    [[nodiscard]] static platform::Ref<IdfaConfirmationMenu> Instance();
    static constexpr std::string_view kTypeName = "IdfaConfirmationMenu";
    template <class V>
    void Describe(V& v) {
        v("background", background_);
        v("content", content_);
    }

  private:
    void SetPanelActive(bool active);

    std::function<void()> callback_;
    bool shown_ = false;
};

}  // namespace services::video
