/*
 * Registers the components used while the game starts: splash screen, consent, tracking, analytics
 * and loading tasks, and some installers. Tasks that need only the common set-up go through
 * RegisterTask, while types with fields of their own get a callback that reads them from JSON.
 * Field is the base of the other lookups, so absent and null keys mean the same thing throughout.
 * The helpers sit in an unnamed namespace, which keeps them apart from the like-named ones in
 * ServicesComponents.cpp.
 */
#include "services/StartupComponents.h"

#include <string>

#include "core/frameworks/AssertionSystemSettings.h"
#include "core/kernel/KernelComponents.h"
#include "core/kernel/SettingsAsset.h"
#include "core/kernel/SettingsJson.h"
#include "core/kernel/TaskInitControllers.h"
#include "core/kernel/TaskInitRegionChat.h"
#include "data/calls/templates/DICharacterServiceInstaller.h"
#include "data/gamedata/TaskLoadBundles.h"
#include "data/server/DebugSettings.h"
#include "data/server/WebCallJsonEngineSettings.h"
#include "data/splash/SplashComponents.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/analytics/TaskInitAnalytics.h"
#include "services/analytics/TaskTrackAppLaunch.h"
#include "services/consent/ConsentErrorPopup.h"
#include "services/consent/TaskConsentForm.h"
#include "services/video/TaskIDFATracking.h"
#include "services/video/TaskTestAdNetworkIntegration.h"

namespace services {
namespace {

using Json = platform::ComponentRegistry::Json;

// Folds a missing key and a JSON null into nullptr, so callers need one check. Otherwise the
// pointer refers into fields itself and is valid only while that object lives unchanged.
const Json* Field(const Json& fields, const char* key) {
    const auto it = fields.find(key);
    return it == fields.end() || it->is_null() ? nullptr : &*it;
}

template <class T>
platform::Ref<T> Reference(const Json& fields, const char* key, const platform::ReferenceResolver& resolver) {
    const Json* field = Field(fields, key);
    return field ? resolver.Resolve<T>(*field) : platform::Ref<T>();
}

template <class T>
std::shared_ptr<T> Settings(const Json& fields, const char* key, const std::string& owner) {
    const Json* field = Field(fields, key);
    return field ? core::kernel::LoadSettingsAsset<T>(*field, owner) : nullptr;
}

// Installs ConfigureTask as the whole callback. A task with extra fields cannot use this helper
// and has to be registered by hand, as TaskLoadBundles is.
template <class T>
void RegisterTask(platform::ComponentRegistry& registry, const char* typeName) {
    registry.Register<T>(typeName, core::kernel::ConfigureTask);
}

}  // namespace

void RegisterStartupComponents(platform::ComponentRegistry& registry) {
    data::splash::RegisterSplashComponents(registry);
    RegisterTask<consent::TaskConsentForm>(registry, "TaskConsentForm");
    RegisterTask<video::TaskIDFATracking>(registry, "TaskIDFATracking");
    RegisterTask<analytics::TaskTrackAppLaunch>(registry, "TaskTrackAppLaunch");
    RegisterTask<analytics::TaskInitAnalytics>(registry, "TaskInitAnalytics");
    RegisterTask<core::kernel::TaskInitControllers>(registry, "TaskInitControllers");
    RegisterTask<core::kernel::TaskInitRegionChat>(registry, "TaskInitRegionChat");
    RegisterTask<video::TaskTestAdNetworkIntegration>(registry, "TaskTestAdNetworkIntegration");
    registry.Register<data::gamedata::TaskLoadBundles>(
        "TaskLoadBundles", [](data::gamedata::TaskLoadBundles& task, const Json& fields,
                              const platform::ReferenceResolver& resolver) {
            // This callback takes the place where RegisterTask would put ConfigureTask, so it has
            // to call it itself; without the call the task would miss the set-up the other tasks
            // get.
            core::kernel::ConfigureTask(task, fields, resolver);
            // The label includes the task's name, which tells several TaskLoadBundles apart.
            core::kernel::ReadSetting(fields, "TaskLoadBundles " + task.name(), "platform", task.platform);
            task.downloadingText = Reference<platform::ui::Text>(fields, "downloadingText", resolver);
        });
    registry.Register<consent::ConsentErrorPopup>(
        "ConsentErrorPopup", [](consent::ConsentErrorPopup& popup, const Json& fields,
                                const platform::ReferenceResolver& resolver) {
            // Either Ref is left empty when its key is absent, so a popup can come out of this
            // callback without a label or a close button.
            popup._label = Reference<platform::ui::Text>(fields, "_label", resolver);
            popup._closeButton = Reference<platform::ui::Button>(fields, "_closeButton", resolver);
        });
    registry.Register<data::server::DebugSettings>(
        "DebugSettings",
        [](data::server::DebugSettings& installer, const Json& fields, const platform::ReferenceResolver&) {
            // The two settings are independent: one may be null while the other is loaded.
            installer.webCallEngineSettings = Settings<data::server::WebCallJsonEngineSettings>(
                fields, "webCallEngineSettings", "DebugSettings");
            installer.assertionSystemSettings = Settings<core::frameworks::AssertionSystemSettings>(
                fields, "assertionSystemSettings", "DebugSettings");
        });
    registry.Register<data::calls::templates::DICharacterServiceInstaller>("DICharacterServiceInstaller");
}

}  // namespace services
