#pragma once

#include <memory>
#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::kernel {

class Kernel;
class KernelSettings;
struct GameSettings;

// The application container's kernel bindings, all from the given instances and single: a handle to the
// container itself under "MainContainer", the kernel settings, the kernel, the game settings, and the restart
// manager and local-notification components when the scene gives them. Those two come from higher up and
// bind themselves: each must be a platform::Installer, whose InstallBindings runs here.
class DIKernelInstaller : public platform::Cloneable<DIKernelInstaller>, public platform::Installer {
  public:
    static constexpr const char* kMainContainerId = "MainContainer";

    std::shared_ptr<KernelSettings> settings;
    platform::Ref<platform::Component> restartManager;
    platform::Ref<Kernel> kernel;
    platform::Ref<platform::Component> notificationApi;
    std::shared_ptr<GameSettings> gameSettings;

    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] std::string TypeName() const override { return "DIKernelInstaller"; }

  private:
    static void InstallOptional(platform::DiContainer& container,
                                const platform::Ref<platform::Component>& field, const char* fieldName);
};

}  // namespace core::kernel
