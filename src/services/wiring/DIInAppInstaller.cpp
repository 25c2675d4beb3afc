#include "services/wiring/DIInAppInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/purchases/InAppSystem.h"
#include "services/purchases/InGameSystem.h"
#include "services/purchases/NativeInAppSystemEngine.h"

namespace services::wiring {

// The container initialises both systems from their type; the initialisable interface is no key here, as
// other objects of the application container implement it too.
void DIInAppInstaller::InstallBindings(platform::DiContainer& container) {
    if (engineInAppSystem) {
        container.Bind<purchases::INativeInAppSystem, purchases::NativeInAppSystem>().FromInstance(
            platform::Ref<purchases::NativeInAppSystem>(engineInAppSystem));
    } else {
        platform::Log::Error("DIInAppInstaller: engineInAppSystem is not set");
    }
    if (!settings) settings = std::make_shared<purchases::InAppSettings>();
    container.Bind<purchases::InAppSettings>().FromInstance(settings);
    if (inAppSystem) {
        container.Bind<purchases::IInAppSystem, purchases::InAppSystem>().FromInstance(inAppSystem);
    } else {
        platform::Log::Error("DIInAppInstaller: inAppSystem is not set");
    }
    container.BindInterfacesAndSelfTo<purchases::InGameSystem, purchases::IInGameSystem>().AsSingle();
}

}  // namespace services::wiring
