/*
 * Declares the installer component that carries the task manager settings into a container.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core::kernel {
// The forward declaration is enough to declare the shared_ptr field; code that creates the
// settings needs the full header, as InstallBindings does.
class TaskManagerSettings;
}  // namespace core::kernel

namespace core::wiring {

// Binds the task runner's settings asset as a single instance.
class DITaskManagerInstaller : public platform::Cloneable<DITaskManagerInstaller>,
                               public platform::Installer {
  public:
    // May be null before InstallBindings, which then fills it with default settings.
    std::shared_ptr<kernel::TaskManagerSettings> settings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DITaskManagerInstaller";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
    }
};

}  // namespace core::wiring
