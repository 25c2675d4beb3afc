/*
 * Registers the shop service through a factory function that collects its three dependencies from
 * the container.
 */
#include "salon/rules/wiring/ShopModuleInstaller.h"

#include <memory>

#include "data/gamedata/IGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/shop/ShopService.h"
#include "services/purchases/INativeInAppSystem.h"

namespace salon::rules {

void ShopModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<IShopService>()
        .FromMethod([](DiContainer& c) {
            // The store is looked up with TryResolveRef and is optional, so the shop can be made
            // without it; availability and the static game data must be bound.
            return std::make_shared<ShopService>(c.TryResolveRef<services::purchases::INativeInAppSystem>(),
                                                 c.Resolve<IShopItemAvailabilityService>(),
                                                 c.Resolve<data::gamedata::IGameStaticModel>());
        })
        .AsSingle();
}

}  // namespace salon::rules
