#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"

namespace core::kernel {
struct GameSettings;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
struct LoginErrorEvent;
}  // namespace core::messaging
namespace core::ui {
class LoadingScreen;
class NewVersionPopup;
}  // namespace core::ui
namespace data::gamedata {
class IGameStaticModel;
}

namespace data::splash {

class LoginErrorPopup;

// Shows the splash screen (the framework's or the game's: any loading screen with an enter step) and enters
// the game scene from it, and, for as long as the task exists, turns a refused login into the update popup
// (the server wants a newer client) or the login-error popup.
class TaskRefreshSplashScreen : public platform::Cloneable<TaskRefreshSplashScreen, core::kernel::Task> {
  public:
    platform::Ref<core::ui::LoadingScreen> splashScreen;
    platform::Ref<core::ui::NewVersionPopup> newVersionPopup_;
    platform::Ref<LoginErrorPopup> errorPopup_;
    // Whether the start presses the splash screen's enter step itself; off when a player (or the
    // application's automatic press) uses the splash screen's enter button.
    bool enterOnStart = true;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    void OnDestroy() override;

    void OnLoginError(const core::messaging::LoginErrorEvent& event);
    virtual void ForceUpdate();
    void ShowError(int errorCode);
    // Opens the store page.
    void OnForceUpdateAlertClick(const std::string& text);

    static constexpr std::string_view kTypeName = "TaskRefreshSplashScreen";
    template <class V>
    void Describe(V& v) {
        core::kernel::Task::Describe(v);
        v("splashScreen", splashScreen);
        v("_newVersionPopup", newVersionPopup_);
        v("_errorPopup", errorPopup_);
        v("enterOnStart", enterOnStart);
    }

  private:
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<core::kernel::GameSettings> gameSettings_;
    platform::SubscriptionSlot loginErrorSubscription_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace data::splash
