/*
 * Binds the referenced UI system under its own type; an empty reference is logged and nothing is
 * bound.
 */
#include "core/wiring/DIUIInstaller.h"

#include "core/ui/UISystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::wiring {

void DIUIInstaller::InstallBindings(platform::DiContainer& container) {
    if (!uiSystem) {
        platform::Log::Error("#UI# DIUIInstaller has no UI system to bind");
        return;
    }
    container.Bind<ui::UISystem>().FromInstance(uiSystem);
}

}  // namespace core::wiring
