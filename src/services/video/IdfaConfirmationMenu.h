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
    platform::Ref<platform::GameObject> _background;
    platform::Ref<platform::GameObject> _content;
    std::string _text;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void SetText(std::string text) { _text = std::move(text); }
    void SetCallback(std::function<void()> action) { _callback = std::move(action); }
    // The one button of the panel; runs the callback only while the panel is shown.
    void OnButtonClicked();
    [[nodiscard]] bool IsShown() const { return shown_; }

    [[nodiscard]] static platform::Ref<IdfaConfirmationMenu> Instance();
    static constexpr std::string_view kTypeName = "IdfaConfirmationMenu";
    template <class V>
    void Describe(V& v) {
        v("background", _background);
        v("content", _content);
    }

  private:
    void SetPanelActive(bool active);

    std::function<void()> _callback;
    bool shown_ = false;
};

}  // namespace services::video
