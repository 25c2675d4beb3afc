/*
 * Picks the sign-in implementation for the current build and binds the account-link service that
 * uses it. Build flags and the editor option are read at installation and copied into the factory,
 * while analytics, preferences and the platform SDK are resolved when the factory runs. Both
 * services are single, so the link service shares the authentication instance that other callers
 * get.
 */
#include "services/wiring/DIAuthenticationSystemInstaller.h"

#include "data/account/UserModel.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "services/signin/AndroidAuthenticationSystem.h"
#include "services/signin/EditorAuthenticationSystem.h"
#include "services/signin/IOsAuthenticationSystem.h"
#include "services/signin/PlatformLinkService.h"

namespace services::wiring {

void DIAuthenticationSystemInstaller::InstallBindings(platform::DiContainer& container) {
    const auto application = container.TryResolve<platform::ApplicationState>();
    const platform::BuildFlags build = application ? application->build() : platform::BuildFlags{};
    // Copied to a local so that the factory captures a plain value and doesn't depend on this
    // installer still being alive.
    const bool forceSocial = forceEditorSocial;
    container.Bind<signin::IAuthenticationSystem>()
        .FromMethod(
            [build, forceSocial](platform::DiContainer& c) -> std::shared_ptr<signin::IAuthenticationSystem> {
                // Analytics and preferences are optional here and may be passed on empty.
                auto analytics = c.TryResolve<core::analytics_events::IAnalyticsProvider>();
                auto preferences = c.TryResolve<platform::IPreferences>();
                // Tested before the platform name, so an editor build with platform "IOS" still
                // gets the editor implementation, and no platform SDK is resolved for it.
                if (build.isEditor) {
                    auto editor = std::make_shared<signin::EditorAuthenticationSystem>(preferences);
                    editor->forceEditorSocial_ = forceSocial;
                    return editor;
                }
                if (build.platform == "IOS") {
                    return std::make_shared<signin::IOsAuthenticationSystem>(
                        c.Resolve<platform::outside::ISocialPlatformSdk>(), analytics, preferences);
                }
                // The fallback for any non-editor platform string other than exactly "IOS"; an
                // empty string also ends up here.
                return std::make_shared<signin::AndroidAuthenticationSystem>(
                    c.Resolve<platform::outside::IGamesServiceSdk>(), analytics, preferences);
            })
        .AsSingle();
    container.Bind<signin::IPlatformLinkService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<signin::PlatformLinkService>(
                c.TryResolve<signin::IAuthenticationSystem>(), c.TryResolve<data::server::CallFactory>(),
                c.TryResolve<data::account::UserModel>());
        })
        .AsSingle();
}

}  // namespace services::wiring
