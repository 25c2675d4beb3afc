/*
 * Tells the container how to make the sales system, the sale warehouse and new sales.
 */
#include "framework_extras/sales/DISalesInstaller.h"

#include "data/gamedata/IGameStaticModel.h"
#include "framework_extras/sales/SalesWarehouse.h"
#include "platform/di/DiContainer.h"
#include "services/purchases/SalesSystem.h"

namespace framework_extras::sales {

void DISalesInstaller::InstallBindings(platform::DiContainer& container) {
    using data::records::sales::ISale;
    container.Bind<data::gamedata::IWarehouse<ISale>, SalesWarehouse>()
        .FromMethod([](platform::DiContainer& c) {
            // SalesWarehouse accepts a null model here: it then looks nothing up and leaves its
            // sales unresolved.
            return std::make_shared<SalesWarehouse>(c.TryResolve<data::gamedata::IGameStaticModel>());
        })
        .AsSingle();
    container.BindFactory<data::records::sales::Sale>();
    container
        .BindInterfacesAndSelfTo<services::purchases::SalesSystem, services::purchases::ISalesSystem,
                                 platform::IInitializable>()
        .AsSingle();
}

}  // namespace framework_extras::sales
