/*
 * Binds the help provider and the help system on top of it. Resolving IHelpSystem resolves
 * IHelpProviderService in turn, and that step gathers the user model, SDKs, preferences and
 * settings.
 */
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

namespace services::wiring {

void SupportDeskInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<support::IHelpProviderService>()
        .FromMethod([](platform::DiContainer& c) {
            const auto json = c.Resolve<core::json::IJsonSystem>();
            // With a JSON system the settings are loaded through it; with a null one the provider
            // gets default-constructed settings.
            return std::make_shared<support::SupportDeskProvider>(
                c.Resolve<data::account::UserModel>(), c.Resolve<platform::outside::ISupportDeskSdk>(),
                c.Resolve<platform::outside::IPushMessagingSdk>(), c.Resolve<platform::IPreferences>(),
                json ? support::SupportDeskSettings::Load(*json) : support::SupportDeskSettings{});
        })
        .AsSingle();
    container.Bind<support::IHelpSystem>()
        .FromMethod([](platform::DiContainer& c) {
            // Goes through the interface binding, so the system shares the single provider with
            // anyone else who resolves it.
            return std::make_shared<support::SupportDeskSystem>(c.Resolve<support::IHelpProviderService>());
        })
        .AsSingle();
}

}  // namespace services::wiring
