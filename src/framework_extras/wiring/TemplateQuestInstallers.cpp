/*
 * Wires quests and seasons into the container, one installer for each. Both first bind factories
 * for their records, then a warehouse of the smaller records, then a second warehouse built on the
 * first, and last the system. The second warehouse gets the first through its IWarehouse
 * interface, so the two interface bindings have to stay in step with the lambdas that resolve
 * them.
 */
#include <memory>

#include "data/calls/CallQuestsClaim.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroup.h"
#include "data/records/seasons/Season.h"
#include "data/records/seasons/SeasonReward.h"
#include "framework_extras/systems/QuestsSystem.h"
#include "framework_extras/systems/SeasonSystem.h"
#include "framework_extras/systems/warehouses/QuestWarehouses.h"
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"
#include "framework_extras/wiring/TemplateInstallers.h"
#include "framework_extras/wiring/TemplateWarehouseBinding.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

namespace q = data::records::quests;
namespace s = data::records::seasons;
using data::gamedata::IWarehouse;

void DIQuestsSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindFactory<q::Quest, std::shared_ptr<q::QuestStaticModel>, std::shared_ptr<q::QuestDynamicModel>>();
    container.BindFactory<q::QuestGroup, std::shared_ptr<q::QuestGroupStaticModel>,
                          std::shared_ptr<q::QuestGroupDynamicModel>>();
    BindWarehouse<systems::QuestsWarehouse, q::Quest>(container);
    // Spelled out instead of using BindWarehouse, because this warehouse is constructed from
    // another one. The lambda asks for IWarehouse<q::Quest>, which the QuestsWarehouse binding
    // above provides.
    container.BindInterfacesAndSelfTo<systems::QuestsGroupsWarehouse, IWarehouse<q::QuestGroup>>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<systems::QuestsGroupsWarehouse>(c.TryResolve<IWarehouse<q::Quest>>());
        })
        .AsSingle();
    container.Bind<systems::QuestsSystem>().AsSingle().NonLazy();
}

void DISeasonsInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<s::Season>();
    container.BindFactory<s::SeasonReward>();
    BindWarehouse<systems::SeasonRewardsWarehouse, s::ISeasonReward>(container);
    // Built by method for the same reason as the quest groups: the constructor takes the reward
    // warehouse, found under IWarehouse<s::ISeasonReward>. No NonLazy follows, unlike the reward
    // warehouse from BindWarehouse.
    container.BindInterfacesAndSelfTo<systems::SeasonsWarehouse, IWarehouse<s::ISeason>>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<systems::SeasonsWarehouse>(c.TryResolve<IWarehouse<s::ISeasonReward>>());
        })
        .AsSingle();
    container.Bind<systems::SeasonSystem>().AsSingle();
}

}  // namespace framework_extras::wiring
