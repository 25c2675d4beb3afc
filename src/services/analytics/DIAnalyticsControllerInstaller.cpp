/*
 * Decides which analytics settings apply and binds the analytics providers, their controller and
 * the settings in the container. The settings are chosen once, at the start of InstallBindings,
 * and the factories capture that same pointer, so the providers that take settings and the
 * controller share one object. Outside SDKs are looked up with TryResolve inside the factories,
 * while the controller's factory requires all five providers through Resolve.
 */
#include "services/analytics/DIAnalyticsControllerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/SettingsHack.h"

namespace services::analytics {

namespace ae = core::analytics_events;
namespace outside = platform::outside;

// Returns a non-null object: the scene override outside release builds, else the installer's own
// settings, else fresh defaults.
std::shared_ptr<ae::AnalyticsSettings> DIAnalyticsControllerInstaller::ChooseAnalyticsSettings() const {
    const platform::Engine* engine = GetEngine();
    // Without an engine the flags are default-constructed and the scene is not searched.
    const platform::BuildFlags build = engine ? engine->application().build() : platform::BuildFlags{};
    auto chosen = analyticsSettings;
    if (!build.isRelease() && engine) {
        const auto hack = engine->world().FindObjectOfType<SettingsHack>(true);
        // A SettingsHack whose settings are empty does not override; the installer's own stay
        // chosen.
        if (hack && hack->analyticsSettings) chosen = hack->analyticsSettings;
    }
    if (!chosen) {
        platform::Log::Error(
            "#Analytics# DIAnalyticsControllerInstaller has no AnalyticsSettings; using the defaults");
        chosen = std::make_shared<ae::AnalyticsSettings>();
    }
    // Writes into the chosen object itself, not a copy, so whoever else holds that settings object
    // sees the build flags too. This must follow the fallback above, which ensures there is an
    // object to write to.
    chosen->build = build;
    return chosen;
}

void DIAnalyticsControllerInstaller::InstallBindings(platform::DiContainer& container) {
    // A scene without the outside services gets providers that say so once and stay disabled.
    const auto settings = ChooseAnalyticsSettings();
    container.Bind<MetricsAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            return std::make_shared<MetricsAnalyticsProvider>(c.TryResolve<outside::IProductAnalyticsSdk>(),
                                                              settings);
        })
        .AsSingle();
    container.Bind<SocialAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            return std::make_shared<SocialAnalyticsProvider>(c.TryResolve<outside::ISocialSdk>(), settings);
        })
        .AsSingle();
    container.Bind<AttributionAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            auto provider = std::make_shared<AttributionAnalyticsProvider>(
                c.TryResolve<outside::IAttributionSdk>(), c.Resolve<AttributionSettings>(),
                c.TryResolve<AttributionCallbackObject>(), settings);
            // The culture is set here, before the provider is handed out; without a localization
            // service the provider is returned with no culture set by this installer.
            if (const auto localization = c.TryResolve<platform::Localization>()) {
                provider->SetCurrentCulture(localization->CurrentCulture());
            }
            return provider;
        })
        .AsSingle();
    // The attribution provider's factory asks for AttributionSettings with Resolve, not
    // TryResolve, so a binding has to exist by the time that factory runs. Default settings fill
    // in when none were authored.
    if (!attributionSettings) attributionSettings = std::make_shared<AttributionSettings>();
    container.Bind<AttributionSettings>().FromInstance(attributionSettings);
    // Bound only when present, which is why the factory above uses TryResolve for it and accepts
    // its absence.
    if (attributionCallbackObject) {
        container.Bind<AttributionCallbackObject>().FromInstance(attributionCallbackObject);
    }
    container.Bind<CloudAnalyticsProvider>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<CloudAnalyticsProvider>(c.TryResolve<outside::IMessagingAnalyticsSdk>(),
                                                            c.TryResolve<outside::IConsentSdk>());
        })
        .AsSingle();
    container.Bind<EditorAnalyticsProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<AnalyticsController, ae::IAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            return std::make_shared<AnalyticsController>(
                AnalyticsController::Providers{
                    c.Resolve<MetricsAnalyticsProvider>(), c.Resolve<SocialAnalyticsProvider>(),
                    c.Resolve<AttributionAnalyticsProvider>(), c.Resolve<CloudAnalyticsProvider>(),
                    c.Resolve<EditorAnalyticsProvider>()},
                settings);
        })
        .AsSingle();
    // Binds the object the factories captured, so other users of AnalyticsSettings get the same
    // instance and a change made to it is visible to all holders.
    container.Bind<ae::AnalyticsSettings>().FromInstance(settings);
}

}  // namespace services::analytics
