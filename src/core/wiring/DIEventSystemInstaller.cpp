#include "core/wiring/DIEventSystemInstaller.h"

#include "core/ui/FilteredInputModule.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::ui {

void DIEventSystemInstaller::InstallBindings(platform::DiContainer& container) {
    if (!inputModule) {
        platform::Log::Error("#UI# DIEventSystemInstaller has no input module to bind");
        return;
    }
    container.Bind<FilteredInputModule>().FromInstance(inputModule);
}

}  // namespace core::ui
