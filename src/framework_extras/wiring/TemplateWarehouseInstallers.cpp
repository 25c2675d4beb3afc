/*
 * Binds the template's warehouses, each under its own type and under IWarehouse of its model, so
 * users can ask for either. BindWarehouse covers those that need no special construction; the
 * player warehouse is built by hand from the character warehouse. All of them are single and
 * NonLazy.
 */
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

namespace framework_extras::wiring {

namespace t = data::records::templates;
namespace q = data::records::quests;
using data::gamedata::IWarehouse;

void DIWarehousesInstaller::InstallBindings(platform::DiContainer& container) {
    BindWarehouse<systems::BuildingWarehouse, t::Building>(container);
    BindWarehouse<systems::CharacterWarehouse, data::template_runtime::Character>(container);
    BindWarehouse<systems::InventoryWarehouse, data::template_runtime::Inventory>(container);
    BindWarehouse<systems::ItemWarehouse, t::Item>(container);
    // Written out because BindWarehouse has no place for a construction method. It adds the same
    // AsSingle and NonLazy, so the player warehouse differs from its neighbours only in how it is
    // made.
    container.BindInterfacesAndSelfTo<systems::PlayerWarehouse, IWarehouse<data::template_runtime::Player>>()
        .FromMethod([](platform::DiContainer& c) {
            // Looked up by interface, so this relies on the CharacterWarehouse binding above
            // keeping the model type data::template_runtime::Character.
            return std::make_shared<systems::PlayerWarehouse>(
                c.TryResolve<IWarehouse<data::template_runtime::Character>>());
        })
        .AsSingle()
        .NonLazy();
    BindWarehouse<systems::ProgressWarehouse, q::Progress>(container);
    BindWarehouse<systems::ArenasWarehouse, systems::Arena>(container);
    BindWarehouse<systems::StatisticsWarehouse, data::statistics::Statistic>(container);
    BindWarehouse<systems::ChestWarehouse, t::ChestModel>(container);
}

}  // namespace framework_extras::wiring
