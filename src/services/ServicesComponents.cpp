#include "services/ServicesComponents.h"

#include "core/kernel/KernelComponents.h"
#include "core/kernel/SettingsAsset.h"
#include "platform/outside/DIOutsideServicesInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "services/StartupComponents.h"
#include "services/analytics/AttributionResolveInstaller.h"
#include "services/analytics/AttributionResolveSystem.h"
#include "services/analytics/DIAnalyticsControllerInstaller.h"
#include "services/analytics/FunnelSystemInstaller.h"
#include "services/analytics/SettingsHack.h"
#include "services/analytics/TaskAttributionResolve.h"
#include "services/analytics/TaskInitializeAttribution.h"
#include "services/analytics/TaskStartAttribution.h"
#include "services/signin/DIAuthenticationSystemInstaller.h"
#include "services/video/IdfaConfirmationMenu.h"
#include "services/video/IdfaInstaller.h"

namespace services {

namespace {

using Json = platform::ComponentRegistry::Json;

template <class T>
std::shared_ptr<T> Settings(const Json& fields, const char* key, const std::string& owner) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return nullptr;
    return core::kernel::LoadSettingsAsset<T>(*it, owner);
}

template <class T>
platform::Ref<T> Reference(const Json& fields, const char* key, const platform::ReferenceResolver& resolver) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return {};
    return resolver.Resolve<T>(*it);
}

void ConfigureAnalyticsInstaller(analytics::DIAnalyticsControllerInstaller& installer, const Json& fields,
                                 const platform::ReferenceResolver& resolver) {
    const std::string owner = "DIAnalyticsControllerInstaller";
    installer.analyticsSettings =
        Settings<core::analytics_events::AnalyticsSettings>(fields, "analyticsSettings", owner);
    installer.attributionSettings =
        Settings<analytics::AttributionSettings>(fields, "attributionSettings", owner);
    installer.attributionCallbackObject =
        Reference<analytics::AttributionCallbackObject>(fields, "attributionCallbackObject", resolver);
}

}  // namespace

void RegisterServicesComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::outside::DIOutsideServicesInstaller>("DIOutsideServicesInstaller");
    registry.Register<analytics::DIAnalyticsControllerInstaller>("DIAnalyticsControllerInstaller",
                                                                 ConfigureAnalyticsInstaller);
    registry.Register<analytics::AttributionCallbackObject>("AttributionCallbackObject");
    registry.Register<analytics::FunnelSystemInstaller>(
        "FunnelSystemInstaller", [](analytics::FunnelSystemInstaller& installer, const Json& fields,
                                    const platform::ReferenceResolver&) {
            installer._settings =
                Settings<analytics::FunnelSettings>(fields, "_settings", "FunnelSystemInstaller");
        });
    registry.Register<analytics::SettingsHack>(
        "SettingsHack",
        [](analytics::SettingsHack& hack, const Json& fields, const platform::ReferenceResolver&) {
            hack.analyticsSettings = Settings<core::analytics_events::AnalyticsSettings>(
                fields, "analyticsSettings", "SettingsHack");
        });
    registry.Register<analytics::TaskInitializeAttribution>("TaskInitializeAttribution",
                                                            core::kernel::ConfigureTask);
    registry.Register<analytics::TaskStartAttribution>("TaskStartAttribution", core::kernel::ConfigureTask);
    registry.Register<analytics::TaskAttributionResolve>("TaskAttributionResolve",
                                                         core::kernel::ConfigureTask);
    registry.Register<analytics::AttributionResolveSystem>("AttributionResolveSystem");
    registry.Register<analytics::AttributionResolveInstaller>(
        "AttributionResolveInstaller", [](analytics::AttributionResolveInstaller& installer,
                                          const Json& fields, const platform::ReferenceResolver& resolver) {
            installer.attributionSystem =
                Reference<analytics::AttributionResolveSystem>(fields, "attributionSystem", resolver);
        });
    registry.Register<signin::DIAuthenticationSystemInstaller>(
        "DIAuthenticationSystemInstaller", [](signin::DIAuthenticationSystemInstaller& installer,
                                              const Json& fields, const platform::ReferenceResolver&) {
            const auto it = fields.find("forceEditorSocial");
            if (it != fields.end() && it->is_boolean()) installer.forceEditorSocial = it->get<bool>();
        });
    registry.Register<video::IdfaInstaller>("IdfaInstaller");
    registry.Register<video::IdfaConfirmationMenu>(
        "IdfaConfirmationMenu", [](video::IdfaConfirmationMenu& menu, const Json& fields,
                                   const platform::ReferenceResolver& resolver) {
            const auto object = [&](const char* key) -> platform::Ref<platform::GameObject> {
                const auto it = fields.find(key);
                if (it == fields.end() || it->is_null()) return {};
                return resolver.ResolveObject(*it);
            };
            menu._background = object("background");
            menu._content = object("content");
        });
    RegisterStartupComponents(registry);
}

}  // namespace services
