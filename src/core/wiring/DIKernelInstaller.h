#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Kernel.h"
#include "core/kernel/RestartManager.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::kernel {
class KernelSettings;
struct GameSettings;
}  // namespace core::kernel

namespace core::wiring {

// The application container's kernel bindings, all from the given instances and single: the container
// itself under "MainContainer", the kernel settings, the kernel, the restart manager, the game settings,
// and the local-notification component when the scene gives it. That one comes from higher up and binds
// itself: it must be a platform::Installer, whose InstallBindings runs here.
class DIKernelInstaller : public platform::Cloneable<DIKernelInstaller>, public platform::Installer {
  public:
    static constexpr const char* kMainContainerId = "MainContainer";

    std::shared_ptr<kernel::KernelSettings> settings;
    platform::Ref<kernel::RestartManager> restartManager;
    platform::Ref<kernel::Kernel> kernel;
    platform::Ref<platform::Component> notificationApi;
    std::shared_ptr<kernel::GameSettings> gameSettings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIKernelInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
        v("gameSettings", gameSettings);
        v("kernel", kernel);
        v("restartManager", restartManager);
        v("notificationApi", notificationApi);
    }

  private:
    static void InstallOptional(platform::DiContainer& container,
                                const platform::Ref<platform::Component>& field, const char* fieldName);
};

}  // namespace core::wiring
