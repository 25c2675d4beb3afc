#include <memory>

#include "data/records/templates/Building.h"
#include "data/records/templates/ChestModel.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Inventory.h"
#include "data/template_runtime/Player.h"
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"
#include "framework_extras/wiring/TemplateInstallers.h"
#include "framework_extras/wiring/TemplateWarehouseBinding.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

namespace t = data::records::templates;
namespace q = data::records::quests;
using data::gamedata::IWarehouse;

void DIWarehousesInstaller::InstallBindings(platform::DiContainer& container) {
    BindWarehouse<BuildingWarehouse, t::Building>(container);
    BindWarehouse<CharacterWarehouse, t::Character>(container);
    BindWarehouse<InventoryWarehouse, t::Inventory>(container);
    BindWarehouse<ItemWarehouse, t::Item>(container);
    container.BindInterfacesAndSelfTo<PlayerWarehouse, IWarehouse<t::Player>>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<PlayerWarehouse>(c.TryResolve<IWarehouse<t::Character>>());
        })
        .AsSingle()
        .NonLazy();
    BindWarehouse<ProgressWarehouse, q::Progress>(container);
    BindWarehouse<ArenasWarehouse, Arena>(container);
    BindWarehouse<StatisticsWarehouse, data::frameworks::Statistic>(container);
    BindWarehouse<ChestWarehouse, t::ChestModel>(container);
}

}  // namespace framework_extras::systems
