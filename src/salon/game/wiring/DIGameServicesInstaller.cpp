/*
 * Assembles what the server layer stands on. The HTTP client, the device identity and the platform
 * sign-in are bound directly, each as a single built by a lambda, while the clan, JSON and game
 * data bindings come from three nested installers that run in place on the same container.
 */
#include "salon/game/wiring/DIGameServicesInstaller.h"

#include <memory>

#include "core/wiring/DIJsonInstaller.h"
#include "data/account/IPlatformSignIn.h"
#include "framework_extras/wiring/DiClanSystemInstaller.h"
#include "platform/device/SystemDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/prefs/IPreferences.h"
#include "salon/game/wiring/VeskoGlobalGameDataInstaller.h"
#include "services/signin/IAuthenticationSystem.h"
#include "services/signin/PlatformSignIn.h"

namespace salon::game {

void DIGameServicesInstaller::InstallBindings(platform::DiContainer& container) {
    // Options bound in the application container (a test's) replace the defaults.
    container.BindInterfacesAndSelfTo<platform::CurlHttpClient, platform::IHttpClient>()
        .FromMethod([](platform::DiContainer& c) {
            const auto options = c.TryResolve<platform::CurlHttpClient::Options>();
            return std::make_shared<platform::CurlHttpClient>(options ? *options
                                                                      : platform::CurlHttpClient::Options{});
        })
        .AsSingle();
    container.Bind<platform::IDeviceIdentity>()
        .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<platform::IDeviceIdentity> {
            // The preferences are looked up when the identity is built, so they may be bound after
            // this installer has run, provided that happens before the identity is first used.
            return std::make_shared<platform::SystemDeviceIdentity>(c.TryResolve<platform::IPreferences>());
        })
        .AsSingle();
    // This installer is a local and is gone when the method returns, so a binding it makes must
    // not refer back to it. The same holds for the JSON and game data installers below.
    framework_extras::wiring::DiClanSystemInstaller clans;
    container.Install(clans);
    core::wiring::DIJsonInstaller json;
    container.Install(json);
    container.Bind<data::account::IPlatformSignIn>()
        .FromMethod([](platform::DiContainer& c) -> std::shared_ptr<data::account::IPlatformSignIn> {
            // The authentication system is not among the direct bindings here; it is looked up
            // when the sign-in is first built and wrapped in the account layer's own interface.
            return std::make_shared<services::signin::PlatformSignIn>(
                c.TryResolve<services::signin::IAuthenticationSystem>());
        })
        .AsSingle();
    VeskoGlobalGameDataInstaller gameData;
    container.Install(gameData);
}

}  // namespace salon::game
