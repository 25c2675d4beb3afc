/*
 * Turns a scene's list of tutorial controllers into container bindings told apart by progress id.
 */
#include "modules/wiring/DITutorialControllersInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::wiring {

void DITutorialControllersInstaller::InstallBindings(platform::DiContainer& container) {
    for (const auto& controller : controllers) {
        // An empty entry is logged and skipped before progressId() is called on it, and the
        // remaining controllers still get bound.
        if (!controller) {
            platform::Log::Error("DITutorialControllersInstaller " + name() + " lists a missing controller");
            continue;
        }
        container.Bind<coretutorial::TutorialController>()
            .WithId(controller->progressId())
            .FromInstance(controller);
    }
}

}  // namespace modules::wiring
