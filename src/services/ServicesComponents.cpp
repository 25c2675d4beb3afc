/*
 * Pairs component types with the names scene data uses for them and, for many, with a callback
 * that fills the component from its JSON fields. The callbacks share two lookups, one that loads a
 * settings asset and one that resolves a link to another component; both give an empty result for
 * an absent or null key. RegisterServicesComponents is the entry point: it adds some types itself
 * and hands the purchase, video and start-up types to helpers. The names and keys are plain
 * strings the compiler cannot check, so they must change together with the scene data.
 */
#include "services/ServicesComponents.h"

#include "core/kernel/KernelComponents.h"
#include "core/kernel/SettingsAsset.h"
#include "platform/log/Log.h"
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
#include "services/purchases/DIGachaInstaller.h"
#include "services/purchases/DIInAppInstaller.h"
#include "services/purchases/InAppSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"
#include "services/purchases/TaskInitNativeInApps.h"
#include "services/signin/DIAuthenticationSystemInstaller.h"
#include "services/video/AdNetworkVideoProvider.h"
#include "services/video/DIVideoAdInstaller.h"
#include "services/video/IdfaConfirmationMenu.h"
#include "services/video/IdfaInstaller.h"
#include "services/video/TaskInitVideoAds.h"
#include "services/video/TaskPreloadVideoAd.h"
#include "services/video/TaskStopVideoAds.h"
#include "services/video/VideoAdSystem.h"

namespace services {

namespace {

using Json = platform::ComponentRegistry::Json;

// A missing key and an explicit null are treated alike: both give a null pointer without calling
// the loader. Callers must name T, since no argument carries it.
template <class T>
std::shared_ptr<T> Settings(const Json& fields, const char* key, const std::string& owner) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return nullptr;
    return core::kernel::LoadSettingsAsset<T>(*it, owner);
}

// The same lookup for a link to another component. An absent or null key gives an empty Ref and
// the resolver is not asked.
template <class T>
platform::Ref<T> Reference(const Json& fields, const char* key, const platform::ReferenceResolver& resolver) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return {};
    return resolver.Resolve<T>(*it);
}

// Assigns all three members whatever the data holds, so a key left out sets its member to empty
// rather than keeping an earlier value.
void ConfigureAnalyticsInstaller(analytics::DIAnalyticsControllerInstaller& installer, const Json& fields,
                                 const platform::ReferenceResolver& resolver) {
    const std::string owner = "DIAnalyticsControllerInstaller";
    // Null is an accepted value further on: AnalyticsController and AttributionAnalyticsProvider
    // both take missing analytics settings to mean that analytics are enabled.
    installer.analyticsSettings =
        Settings<core::analytics_events::AnalyticsSettings>(fields, "analyticsSettings", owner);
    // AttributionAnalyticsProvider accepts null here too and then sets its SDK up from a
    // default-constructed AttributionSettings.
    installer.attributionSettings =
        Settings<analytics::AttributionSettings>(fields, "attributionSettings", owner);
    installer.attributionCallbackObject =
        Reference<analytics::AttributionCallbackObject>(fields, "attributionCallbackObject", resolver);
}

void RegisterPurchaseComponents(platform::ComponentRegistry& registry) {
    using namespace services::purchases;
    registry.Register<InAppSystem>("InAppSystem");
    registry.Register<NativeInAppSystemEngine>(
        "NativeInAppSystemEngine",
        [](NativeInAppSystemEngine& store, const Json& fields, const platform::ReferenceResolver&) {
            const auto it = fields.find("productCatalogue");
            // An absent catalogue leaves the list as it was and logs nothing; only a value of the
            // wrong kind is reported.
            if (it == fields.end() || it->is_null()) return;
            if (!it->is_array()) {
                platform::Log::Error(
                    "#Scene# NativeInAppSystemEngine: \"productCatalogue\" is not a list of texts");
                return;
            }
            for (const auto& id : *it) {
                // Entries that are not texts are dropped without a log line, so ["a", 5, "b"] adds
                // "a" and "b". Ids are appended in array order, and repeats are kept.
                if (id.is_string()) store.productCatalogue.push_back(id.get<std::string>());
            }
        });
    // Links the two components registered above. Either Ref stays empty when its key is absent,
    // and this callback logs nothing about it.
    registry.Register<DIInAppInstaller>(
        "DIInAppInstaller",
        [](DIInAppInstaller& installer, const Json& fields, const platform::ReferenceResolver& resolver) {
            installer.settings = Settings<InAppSettings>(fields, "settings", "DIInAppInstaller");
            installer.inAppSystem = Reference<InAppSystem>(fields, "inAppSystem", resolver);
            installer.engineInAppSystem =
                Reference<NativeInAppSystemEngine>(fields, "engineInAppSystem", resolver);
        });
    registry.Register<TaskInitNativeInApps>("TaskInitNativeInApps", core::kernel::ConfigureTask);
    registry.Register<DIGachaInstaller>("DIGachaInstaller");
}

void RegisterVideoComponents(platform::ComponentRegistry& registry) {
    using namespace services::video;
    registry.Register<AdNetworkVideoProvider>("AdNetworkVideoProvider");
    // Entries are resolved as VideoAdProvider rather than as a concrete class, so the callback
    // does not depend on which providers a scene uses. Each entry takes one slot: with an empty
    // list to start from, three entries whose second cannot be resolved still put the third at
    // index 2.
    registry.Register<VideoAdSystem>("VideoAdSystem", [](VideoAdSystem& system, const Json& fields,
                                                         const platform::ReferenceResolver& resolver) {
        const auto it = fields.find("adProviders");
        if (it == fields.end() || it->is_null()) return;
        if (!it->is_array()) {
            platform::Log::Error("#Scene# VideoAdSystem: \"adProviders\" is not an array of references");
            return;
        }
        // An unresolved entry stays as an empty slot, which the system skips.
        for (const auto& entry : *it) system.adProviders.push_back(resolver.Resolve<VideoAdProvider>(entry));
    });
    registry.Register<DIVideoAdInstaller>(
        "DIVideoAdInstaller",
        [](DIVideoAdInstaller& installer, const Json& fields, const platform::ReferenceResolver& resolver) {
            installer.settings = Settings<AdNetworkSettings>(fields, "settings", "DIVideoAdInstaller");
            installer.videoAdSystem = Reference<VideoAdSystem>(fields, "videoAdSystem", resolver);
        });
    registry.Register<TaskInitVideoAds>("TaskInitVideoAds", core::kernel::ConfigureTask);
    registry.Register<TaskPreloadVideoAd>("TaskPreloadVideoAd", core::kernel::ConfigureTask);
    registry.Register<TaskStopVideoAds>("TaskStopVideoAds", core::kernel::ConfigureTask);
}

}  // namespace

void RegisterServicesComponents(platform::ComponentRegistry& registry) {
    registry.Register<platform::outside::DIOutsideServicesInstaller>("DIOutsideServicesInstaller");
    registry.Register<analytics::DIAnalyticsControllerInstaller>("DIAnalyticsControllerInstaller",
                                                                 ConfigureAnalyticsInstaller);
    // Needs no callback because the class has no fields to fill. The attributionCallbackObject
    // link of DIAnalyticsControllerInstaller resolves to this type.
    registry.Register<analytics::AttributionCallbackObject>("AttributionCallbackObject");
    registry.Register<analytics::FunnelSystemInstaller>(
        "FunnelSystemInstaller", [](analytics::FunnelSystemInstaller& installer, const Json& fields,
                                    const platform::ReferenceResolver&) {
            // The key is "_settings" with the underscore, unlike the "settings" key of the
            // purchase and video installers. The lookup is exact, so the other spelling would give
            // null.
            installer._settings =
                Settings<analytics::FunnelSettings>(fields, "_settings", "FunnelSystemInstaller");
        });
    registry.Register<analytics::SettingsHack>(
        "SettingsHack",
        [](analytics::SettingsHack& hack, const Json& fields, const platform::ReferenceResolver&) {
            // Uses the same key and asset type as DIAnalyticsControllerInstaller but reads this
            // component's own fields, so each of the two needs the key in its own data.
            hack.analyticsSettings = Settings<core::analytics_events::AnalyticsSettings>(
                fields, "analyticsSettings", "SettingsHack");
        });
    // AnalyticsController::Initialize leaves the attribution provider out, so setting it up and
    // starting it have tasks of their own.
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
            // Only a real JSON boolean is taken. A missing key, null, 1 or the text "true" leaves
            // the installer's own default in place.
            if (it != fields.end() && it->is_boolean()) installer.forceEditorSocial = it->get<bool>();
        });
    RegisterPurchaseComponents(registry);
    RegisterVideoComponents(registry);
    registry.Register<video::IdfaInstaller>("IdfaInstaller");
    registry.Register<video::IdfaConfirmationMenu>(
        "IdfaConfirmationMenu", [](video::IdfaConfirmationMenu& menu, const Json& fields,
                                   const platform::ReferenceResolver& resolver) {
            // These fields link to whole game objects, not components, so they go through
            // ResolveObject and the Reference helper does not fit. Capturing by reference is sound
            // because the lambda is used only inside this callback.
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
