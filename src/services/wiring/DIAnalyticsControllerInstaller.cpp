#include "services/wiring/DIAnalyticsControllerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/SettingsHack.h"

namespace services::analytics {

namespace ae = core::analytics_events;
namespace outside = platform::outside;

std::shared_ptr<ae::AnalyticsSettings> DIAnalyticsControllerInstaller::ChooseAnalyticsSettings(
    platform::DiContainer& container) const {
    const auto application = container.TryResolve<platform::ApplicationState>();
    const platform::BuildFlags build = application ? application->build() : platform::BuildFlags{};
    auto chosen = analyticsSettings;
    const auto world = container.TryResolve<platform::World>();
    if (!build.isRelease() && world) {
        const auto hack = world->FindObjectOfType<SettingsHack>(true);
        if (hack && hack->analyticsSettings) chosen = hack->analyticsSettings;
    }
    if (!chosen) {
        platform::Log::Error(
            "#Analytics# DIAnalyticsControllerInstaller has no AnalyticsSettings; using the defaults");
        chosen = std::make_shared<ae::AnalyticsSettings>();
    }
    chosen->build = build;
    return chosen;
}

void DIAnalyticsControllerInstaller::InstallBindings(platform::DiContainer& container) {
    // A scene without the outside services gets providers that say so once and stay disabled.
    const auto settings = ChooseAnalyticsSettings(container);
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
            if (const auto localization = c.TryResolve<platform::Localization>()) {
                provider->SetCurrentCulture(localization->CurrentCulture());
            }
            return provider;
        })
        .AsSingle();
    if (!attributionSettings) attributionSettings = std::make_shared<AttributionSettings>();
    container.Bind<AttributionSettings>().FromInstance(attributionSettings);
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
    container.Bind<ae::AnalyticsSettings>().FromInstance(settings);
}

}  // namespace services::analytics
