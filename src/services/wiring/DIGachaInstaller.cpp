#include "services/wiring/DIGachaInstaller.h"

#include "platform/di/DiContainer.h"
#include "services/purchases/GachaSpinSystem.h"

namespace services::purchases {

void DIGachaInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<GachaSpinSystem>().AsSingle();
}

}  // namespace services::purchases
