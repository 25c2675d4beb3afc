/*
 * Registers GachaSpinSystem as a single that the container constructs itself, with no scene
 * reference or settings involved.
 */
#include "services/wiring/DIGachaInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/purchases/GachaSpinSystem.h"

namespace services::wiring {

void DIGachaInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<purchases::GachaSpinSystem>().AsSingle();
}

}  // namespace services::wiring
