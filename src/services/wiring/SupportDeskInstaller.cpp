#include "services/wiring/SupportDeskInstaller.h"

#include <memory>

#include "core/json/IJsonSystem.h"
#include "data/account/UserModel.h"
#include "platform/di/DiContainer.h"
#include "platform/outside/IPushMessagingSdk.h"
#include "platform/outside/ISupportDeskSdk.h"
#include "platform/prefs/IPreferences.h"
#include "services/support/SupportDeskProvider.h"
#include "services/support/SupportDeskSystem.h"

namespace services::support {

void SupportDeskInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<IHelpProviderService>()
        .FromMethod([](platform::DiContainer& c) {
            const auto json = c.Resolve<core::json::IJsonSystem>();
            return std::make_shared<SupportDeskProvider>(
                c.Resolve<data::account::UserModel>(), c.Resolve<platform::outside::ISupportDeskSdk>(),
                c.Resolve<platform::outside::IPushMessagingSdk>(), c.Resolve<platform::IPreferences>(),
                json ? SupportDeskSettings::Load(*json) : SupportDeskSettings{});
        })
        .AsSingle();
    container.Bind<IHelpSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<SupportDeskSystem>(c.Resolve<IHelpProviderService>());
        })
        .AsSingle();
}

}  // namespace services::support
