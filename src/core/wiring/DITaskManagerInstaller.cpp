/*
 * Binds the task manager settings; when none are set, it logs an error and stores a default in the
 * field, so a binding is made either way and a repeated install uses the same object.
 */
#include "core/wiring/DITaskManagerInstaller.h"

#include "core/kernel/TaskManagerSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::wiring {

void DITaskManagerInstaller::InstallBindings(platform::DiContainer& container) {
    if (!settings) {
        platform::Log::Error(
            "#Kernel# DITaskManagerInstaller has no TaskManagerSettings; binding the defaults");
        settings = std::make_shared<kernel::TaskManagerSettings>();
    }
    container.Bind<kernel::TaskManagerSettings>().FromInstance(settings);
}

}  // namespace core::wiring
