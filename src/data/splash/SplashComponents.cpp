/*
 * Connects the splash components to the scene loader: RegisterSplashComponents ties each type name
 * to a function that fills a component from its JSON. Those functions look up references by key
 * through the resolver and read plain values straight into the component's members. The key
 * strings are the contract with the scene data, so renaming one here without changing the data
 * leaves that member unset.
 */
#include "data/splash/SplashComponents.h"

#include "core/kernel/KernelComponents.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/NewVersionPopup.h"
#include "data/splash/LoginErrorPopup.h"
#include "data/splash/SplashScreen.h"
#include "data/splash/TaskHideSplashScreen.h"
#include "data/splash/TaskRefreshSplashScreen.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace data::splash {
namespace {

using Json = platform::ComponentRegistry::Json;
using platform::ui::CanvasGroup;
using platform::ui::Text;

// An absent key gives an empty reference instead of an error, so code using these members must
// check Get() before touching the target, as SplashScreen does with its labels and button.
template <class T>
platform::Ref<T> Reference(const platform::SceneFields& fields, const char* key,
                           const platform::ReferenceResolver& resolver) {
    const Json* reference = fields.Find(key);
    return reference ? resolver.Resolve<T>(*reference) : platform::Ref<T>();
}

// Each reference member is assigned whether or not its key exists, so a missing key also clears
// whatever the member held before.
void ConfigureSplash(SplashScreen& splash, const Json& json, const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "SplashScreen " + splash.name());
    splash._progressBar = Reference<platform::ui::Slider>(fields, "_progressBar", resolver);
    splash.progressBarArea = Reference<CanvasGroup>(fields, "progressBarArea", resolver);
    splash.tipArea = Reference<CanvasGroup>(fields, "tipArea", resolver);
    splash.versionArea = Reference<CanvasGroup>(fields, "versionArea", resolver);
    splash.downloadingText = Reference<Text>(fields, "downloadingText", resolver);
    splash.versionLabel = Reference<Text>(fields, "versionLabel", resolver);
    splash.userIdLabel = Reference<Text>(fields, "userIdLabel", resolver);
    splash.tipLabel = Reference<Text>(fields, "tipLabel", resolver);
    splash.enterButton = Reference<core::ui::ButtonBase>(fields, "enterButton", resolver);
    // Plain values are read in place through the member passed in, with no resolver involved.
    // tipsCount bounds the random tip number and secondsBetweenTips sets how often the tip
    // changes.
    fields.Read("tipsCount", splash.tipsCount);
    fields.Read("secondsBetweenTips", splash.secondsBetweenTips);
}

void ConfigureErrorPopup(LoginErrorPopup& popup, const Json& json,
                         const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "LoginErrorPopup " + popup.name());
    popup._contentArea = Reference<CanvasGroup>(fields, "_contentArea", resolver);
    popup._errorMessageLabel = Reference<Text>(fields, "_errorMessageLabel", resolver);
    popup._errorCodeLabel = Reference<Text>(fields, "_errorCodeLabel", resolver);
}

void ConfigureRefresh(TaskRefreshSplashScreen& task, const Json& json,
                      const platform::ReferenceResolver& resolver) {
    // The settings common to kernel tasks are applied from the same JSON first; the fields below
    // are this task's own.
    core::kernel::ConfigureTask(task, json, resolver);
    const platform::SceneFields fields(json, "TaskRefreshSplashScreen " + task.name());
    task.splashScreen = Reference<SplashScreen>(fields, "splashScreen", resolver);
    task._newVersionPopup = Reference<core::ui::NewVersionPopup>(fields, "_newVersionPopup", resolver);
    task._errorPopup = Reference<LoginErrorPopup>(fields, "_errorPopup", resolver);
    fields.Read("enterOnStart", task.enterOnStart);
}

}  // namespace

// Must run before scenes holding these components are loaded, since the registry is what links a
// type name to its configuring function.
void RegisterSplashComponents(platform::ComponentRegistry& registry) {
    registry.Register<SplashScreen>("SplashScreen", ConfigureSplash);
    registry.Register<LoginErrorPopup>("LoginErrorPopup", ConfigureErrorPopup);
    registry.Register<TaskRefreshSplashScreen>("TaskRefreshSplashScreen", ConfigureRefresh);
    // This task is given the shared task configuration directly, with no splash-specific fields
    // read for it.
    registry.Register<TaskHideSplashScreen>("TaskHideSplashScreen", core::kernel::ConfigureTask);
}

}  // namespace data::splash
