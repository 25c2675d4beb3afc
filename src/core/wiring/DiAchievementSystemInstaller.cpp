/*
 * Binds an achievement system through one template shared by the Android and iOS types, which take
 * the same three dependencies. InstallBindings uses the Android type and then calls the subclass
 * hook. The dependencies are resolved inside the factory, so they may be bound after the system
 * itself.
 */
#include "core/wiring/DiAchievementSystemInstaller.h"

#include <memory>

#include "core/achievements/AndroidAchievementSystem.h"
#include "core/achievements/IAchievementsContainer.h"
#include "core/achievements/iOSAchievementSystem.h"
#include "core/messaging/IMessageBus.h"
#include "platform/di/DiContainer.h"
#include "platform/outside/IAchievementsSdk.h"

namespace core {

namespace {

// System must implement IAchievementSystem and have a constructor that takes the container, the
// bus and the SDK in this order.
template <class System>
void BindSystem(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<System, IAchievementSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<System>(c.Resolve<IAchievementsContainer>(),
                                            c.Resolve<messaging::IMessageBus>(),
                                            c.Resolve<platform::outside::IAchievementsSdk>());
        })
        .AsSingle();
}

}  // namespace

void DiAchievementSystemInstaller::InstallBindings(platform::DiContainer& container) {
    BindSystem<AndroidAchievementSystem>(container);
    InstallAndroidContainer(container);
}

// Binds the system alone and does not call InstalliOSContainer, so a subclass using it must see to
// the container too.
void DiAchievementSystemInstaller::InstalliOSystem(platform::DiContainer& container) {
    BindSystem<iOSAchievementSystem>(container);
}

}  // namespace core
