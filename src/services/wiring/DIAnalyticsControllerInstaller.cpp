/*
 * Chooses one analytics settings object and wires the analytics providers and their controller
 * around it. InstallBindings settles the settings first, since the factory lambdas capture that
 * pointer and the same object is bound at the end. The lambdas fetch their other dependencies from
 * the container when they run, so a provider may be registered ahead of what it needs. Resolving
 * the controller pulls in all five providers.
 */
#include "services/wiring/DIAnalyticsControllerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/SettingsHack.h"

namespace services::wiring {

namespace ae = core::analytics_events;
namespace outside = platform::outside;

// Starts from the installer's own settings, lets a scene override replace them outside release
// builds, and falls back to defaults, so the result is never null.
std::shared_ptr<ae::AnalyticsSettings> DIAnalyticsControllerInstaller::ChooseAnalyticsSettings(
    platform::DiContainer& container) const {
    const auto application = container.TryResolve<platform::ApplicationState>();
    // Without an ApplicationState the default BuildFlags decide whether the override below is
    // considered.
    const platform::BuildFlags build = application ? application->build() : platform::BuildFlags{};
    auto chosen = analyticsSettings;
    const auto world = container.TryResolve<platform::World>();
    if (!build.isRelease() && world) {
        // The override counts only if it carries settings. A debug build with a SettingsHack whose
        // analyticsSettings is null keeps the installer's own, and a release build doesn't search
        // the world for one.
        const auto hack = world->FindObjectOfType<analytics::SettingsHack>(true);
        if (hack && hack->analyticsSettings) chosen = hack->analyticsSettings;
    }
    if (!chosen) {
        platform::Log::Error(
            "#Analytics# DIAnalyticsControllerInstaller has no AnalyticsSettings; using the defaults");
        // Held only by the returned pointer; the analyticsSettings member stays empty.
        chosen = std::make_shared<ae::AnalyticsSettings>();
    }
    // Writes into the shared object itself, be it the installer's or the override's, so every
    // holder of that pointer sees these build flags.
    chosen->build = build;
    return chosen;
}

void DIAnalyticsControllerInstaller::InstallBindings(platform::DiContainer& container) {
    // A scene without the outside services gets providers that say so once and stay disabled.
    const auto settings = ChooseAnalyticsSettings(container);
    container.Bind<analytics::MetricsAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            // The SDK is looked up with TryResolve, so a missing one reaches the constructor as an
            // empty pointer and doesn't prevent the provider from being made.
            return std::make_shared<analytics::MetricsAnalyticsProvider>(
                c.TryResolve<outside::IProductAnalyticsSdk>(), settings);
        })
        .AsSingle();
    container.Bind<analytics::SocialAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            return std::make_shared<analytics::SocialAnalyticsProvider>(c.TryResolve<outside::ISocialSdk>(),
                                                                        settings);
        })
        .AsSingle();
    container.Bind<analytics::AttributionAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            auto provider = std::make_shared<analytics::AttributionAnalyticsProvider>(
                c.TryResolve<outside::IAttributionSdk>(), c.Resolve<analytics::AttributionSettings>(),
                c.TryResolve<analytics::AttributionCallbackObject>(), settings);
            // The culture is set before the provider is handed out; without a Localization this
            // step is skipped.
            if (const auto localization = c.TryResolve<platform::Localization>()) {
                provider->SetCurrentCulture(localization->CurrentCulture());
            }
            return provider;
        })
        .AsSingle();
    // The default is kept in the member, so running the installer again binds the same object. The
    // attribution provider uses Resolve for these settings, which is why they are bound in every
    // case.
    if (!attributionSettings) attributionSettings = std::make_shared<analytics::AttributionSettings>();
    container.Bind<analytics::AttributionSettings>().FromInstance(attributionSettings);
    // Optional: the attribution provider asks for this object with TryResolve and copes with there
    // being no binding.
    if (attributionCallbackObject) {
        container.Bind<analytics::AttributionCallbackObject>().FromInstance(attributionCallbackObject);
    }
    container.Bind<analytics::CloudAnalyticsProvider>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<analytics::CloudAnalyticsProvider>(
                c.TryResolve<outside::IMessagingAnalyticsSdk>(), c.TryResolve<outside::IConsentSdk>());
        })
        .AsSingle();
    container.Bind<analytics::EditorAnalyticsProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<analytics::AnalyticsController, ae::IAnalyticsProvider>()
        .FromMethod([settings](platform::DiContainer& c) {
            // Braced initialisers are evaluated left to right, and their order must match the
            // fields of Providers.
            return std::make_shared<analytics::AnalyticsController>(
                analytics::AnalyticsController::Providers{
                    c.Resolve<analytics::MetricsAnalyticsProvider>(),
                    c.Resolve<analytics::SocialAnalyticsProvider>(),
                    c.Resolve<analytics::AttributionAnalyticsProvider>(),
                    c.Resolve<analytics::CloudAnalyticsProvider>(),
                    c.Resolve<analytics::EditorAnalyticsProvider>()},
                settings);
        })
        .AsSingle();
    container.Bind<ae::AnalyticsSettings>().FromInstance(settings);
}

}  // namespace services::wiring
