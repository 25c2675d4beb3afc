#pragma once

#include <memory>
#include <string>

#include "platform/di/Lazy.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/IOptionsMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/options/IOptionsMenuEventsListener.h"
#include "salon/ui/menus/options/OptionsMenu.h"

namespace core::kernel {
class RestartManager;
}
namespace modules::managers::Primary {
class IManagerService;
}
namespace platform {
class IPreferences;
class Localization;
}  // namespace platform
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::ui::framework {
class VeskoUISystem;
}
namespace services::purchases {
class INativeInAppSystem;
}
namespace services::signin {
class IAuthenticationSystem;
class IPlatformLinkService;
enum class LinkOutcome;
}  // namespace services::signin
namespace services::support {
class IHelpSystem;
}

namespace salon::ui::menus {

// The options screen's controller: signs in to the platform and links the account (behind the loading
// popup), signs off, restores the managers of owned purchases and opens the support page.
class OptionsMenuController : public framework::MenuController<OptionsMenu>,
                              public framework::IOptionsMenuController,
                              public IOptionsMenuEventsListener {
  public:
    void Show() override { ShowMenu(); }
    static constexpr const char* kSheet = "UI";

    struct Services {
        std::shared_ptr<services::support::IHelpSystem> helpSystem;
        platform::Ref<framework::VeskoUISystem> uiSystem;
        std::shared_ptr<modules::managers::Primary::IManagerService> managersService;
        // The store is a scene object, kept as its Ref.
        platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem;
        std::shared_ptr<services::signin::IAuthenticationSystem> authenticationSystem;
        std::shared_ptr<services::signin::IPlatformLinkService> linkService;
        platform::Ref<core::kernel::RestartManager> restartManager;
        std::shared_ptr<game::VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<platform::Localization> localization;
        std::shared_ptr<platform::IPreferences> preferences;
    };

    void Inject(platform::DiContainer& container) override;
    void InjectServices(Services services) { services_ = std::move(services); }

    void OnConnectButtonToggled(bool isOn) override;
    void OnRestoreButtonClicked() override;
    void OnSupportButtonClicked() override;

    void Authenticate();
    void LogOff();
    void CheckLink();

  private:
    void OnAuthenticationError(const std::string& message);
    void OnAuthenticationSucceed();
    void OnLinkChecked(services::signin::LinkOutcome outcome);
    // Hides the loading popup; `then` runs once it has hidden.
    void HideLoading(std::function<void()> then = {});
    void RefreshSignInState() const;
    [[nodiscard]] std::string Text(const char* key) const;
    [[nodiscard]] std::weak_ptr<OptionsMenuController> Weak();

    Services services_;
    // The support desk starts its SDK when first resolved: only once the player asks for it.
    platform::Lazy<services::support::IHelpSystem> lazyHelpSystem_;
};

}  // namespace salon::ui::menus
