/*
 * Binds the referenced input module under its own type; without one it logs an error and returns
 * early, so this installer adds no binding.
 */
#include "core/wiring/DIEventSystemInstaller.h"

#include "core/ui/FilteredInputModule.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::wiring {

void DIEventSystemInstaller::InstallBindings(platform::DiContainer& container) {
    if (!inputModule) {
        platform::Log::Error("#UI# DIEventSystemInstaller has no input module to bind");
        return;
    }
    container.Bind<ui::FilteredInputModule>().FromInstance(inputModule);
}

}  // namespace core::wiring
