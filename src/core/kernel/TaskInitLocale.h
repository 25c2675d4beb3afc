#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/engine/InjectedService.h"

namespace platform {
class Localization;
}

namespace core::kernel {

class KernelSettings;

// Chooses the interface language once per application run: the kernel settings' forcedLanguage in a
// debug build, else the device's language; then switches the localisation tables to it. Failures are
// logged; the task completes in every case, and a later run of its graph (a restart) skips it.
class TaskInitLocale : public platform::Cloneable<TaskInitLocale, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskInitLocale";

  private:
    void SwitchLanguage();

    std::shared_ptr<const KernelSettings> kernelSettings_;
    std::shared_ptr<platform::Localization> localization_;
    platform::InjectedService<platform::ApplicationState> application_;
};

}  // namespace core::kernel
