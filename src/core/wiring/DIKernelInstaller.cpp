/*
 * Fills the application container with the kernel's objects, which are set as fields on the
 * installer. Missing settings are replaced by defaults, while a missing kernel or restart manager
 * is logged and stays unbound; the install goes on either way. The optional notification component
 * comes last and binds itself, so it meets a container that already holds the bindings made here.
 */
#include "core/wiring/DIKernelInstaller.h"

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/RestartManager.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace core::wiring {

void DIKernelInstaller::InstallBindings(platform::DiContainer& container) {
    // The id keeps this handle apart from the one that DIProjectContextInstaller binds for the
    // same type without an id.
    container.Bind<platform::ContainerHandle>()
        .WithId(kMainContainerId)
        .FromInstance(std::make_shared<platform::ContainerHandle>(container.handle()));
    if (!settings) {
        platform::Log::Error("#Kernel# DIKernelInstaller has no KernelSettings; binding the defaults");
        // The default is stored in the field, so a repeated install binds the same instance.
        settings = std::make_shared<kernel::KernelSettings>();
    }
    container.Bind<kernel::KernelSettings>().FromInstance(settings);
    // The kernel's one interface is the initialisation hook, which the container finds on the instance
    // itself; binding that interface as a key would collide with every other initialisable.
    if (kernel) {
        container.Bind<kernel::Kernel>().FromInstance(kernel);
    } else {
        platform::Log::Error("#Kernel# DIKernelInstaller has no Kernel to bind");
    }
    if (restartManager) {
        container.Bind<kernel::RestartManager>().FromInstance(restartManager);
    } else {
        platform::Log::Error("#Kernel# DIKernelInstaller has no RestartManager to bind");
    }
    // Unlike missing kernel settings, missing game settings are replaced without a log entry.
    if (!gameSettings) gameSettings = std::make_shared<kernel::GameSettings>();
    container.Bind<kernel::GameSettings>().FromInstance(gameSettings);
    // The interface texts; the start-up's locale task picks their language.
    if (!container.HasBinding<platform::Localization>())
        container.Bind<platform::Localization>().FromInstance(std::make_shared<platform::Localization>());
    InstallOptional(container, notificationApi, "notificationApi");
}

// Lets the field's component install its own bindings into the same container. An empty field
// returns without a log entry, because the component is optional; fieldName serves only the error
// text.
void DIKernelInstaller::InstallOptional(platform::DiContainer& container,
                                        const platform::Ref<platform::Component>& field,
                                        const char* fieldName) {
    const auto component = field.Get();
    if (!component) return;
    // Whether a Component is also an Installer depends on the object's real type, so it is tested
    // at run time; null means that it is not one.
    if (auto* installer = dynamic_cast<platform::Installer*>(component)) {
        installer->InstallBindings(container);
    } else {
        platform::Log::Error(std::string("#Kernel# DIKernelInstaller: ") + fieldName + " (" +
                             component->TypeName() + ") cannot bind itself; skipped");
    }
}

}  // namespace core::wiring
