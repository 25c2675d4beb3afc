/*
 * Binds what the sales feature needs: a warehouse built from the game's static model, a factory
 * for sale records, and the sales system itself.
 */
#include "framework_extras/wiring/DISalesInstaller.h"

#include "data/gamedata/IGameStaticModel.h"
#include "framework_extras/sales/SalesWarehouse.h"
#include "platform/di/DiContainer.h"
#include "services/purchases/SalesSystem.h"

namespace framework_extras::wiring {

void DISalesInstaller::InstallBindings(platform::DiContainer& container) {
    using data::records::sales::ISale;
    // One warehouse answers to both the interface and the concrete type. The static model is
    // looked up with TryResolve, so its absence does not stop the binding, and the warehouse may
    // be given null.
    container.Bind<data::gamedata::IWarehouse<ISale>, sales::SalesWarehouse>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<sales::SalesWarehouse>(c.TryResolve<data::gamedata::IGameStaticModel>());
        })
        .AsSingle();
    container.BindFactory<data::records::sales::Sale>();
    // Initialised from its type: the initialisable interface is no key, other systems implement it too.
    container.BindInterfacesAndSelfTo<services::purchases::SalesSystem, services::purchases::ISalesSystem>()
        .AsSingle();
}

}  // namespace framework_extras::wiring
