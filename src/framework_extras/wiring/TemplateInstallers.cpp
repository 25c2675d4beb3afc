#include "framework_extras/wiring/TemplateInstallers.h"

#include <memory>

#include "data/calls/CallQuestsClaim.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroup.h"
#include "data/records/seasons/Season.h"
#include "data/records/seasons/SeasonReward.h"
#include "data/records/templates/Building.h"
#include "data/records/templates/ChestModel.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/CharacterFactory.h"
#include "data/template_runtime/Inventory.h"
#include "data/template_runtime/Player.h"
#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/systems/BuildingSystem.h"
#include "framework_extras/systems/BuildingsEventsDispatcher.h"
#include "framework_extras/systems/ChestSystem.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/systems/ItemSystem.h"
#include "framework_extras/systems/QuestsSystem.h"
#include "framework_extras/systems/SeasonSystem.h"
#include "framework_extras/systems/warehouses/QuestWarehouses.h"
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {

namespace t = data::records::templates;
namespace q = data::records::quests;
namespace s = data::records::seasons;
using data::gamedata::IWarehouse;

namespace {

// One registry under its interface and its own type, made with the container.
template <class Warehouse, class Model>
void BindWarehouse(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Warehouse, IWarehouse<Model>>().AsSingle().NonLazy();
}

}  // namespace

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

void DIBuildingInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<t::Building, std::shared_ptr<t::BuildingStaticModel>,
                          std::shared_ptr<t::BuildingDynamicModel>>();
    container.Bind<buildings::BuildingsController>().FromInstance(
        std::make_shared<buildings::BuildingsController>());
    container.Bind<BuildingSystem>().AsSingle();
}

void DIBuildingsEventsDispatcher::InstallBindings(platform::DiContainer& container) {
    container
        .BindInterfacesAndSelfTo<BuildingsEventsDispatcher, platform::IInitializable, platform::ITickable>()
        .AsSingle();
}

void DICharacterInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<t::ICharacterFactory<t::Character, t::CharacterStaticModel, t::CharacterDynamicModel>>()
        .To<t::CharacterFactory>()
        .AsSingle()
        .NonLazy();
}

void DIChestInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<ChestSystem>().AsSingle();
    container.BindFactory<t::ChestModel>();
}

void DIItemInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindFactory<t::Item, std::shared_ptr<t::ItemStaticModel>, std::shared_ptr<t::ItemDynamicModel>>();
    container.Bind<ItemSystem>().AsSingle();
}

void DIInventoryServiceInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<t::Inventory, std::shared_ptr<t::InventoryStaticModel>,
                          std::shared_ptr<t::InventoryDynamicModel>>();
}

void DIPlayerInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<t::Player>()
        .FromMethod([](platform::DiContainer&) {
            return std::make_shared<t::Player>(std::make_shared<t::PlayerDynamicModel>());
        })
        .AsSingle();
}

void DIInboxSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<CoreInBoxSystem>().AsSingle().NonLazy();
}

void DIFriendSystemInstaller::InstallBindings(platform::DiContainer& container) {
    namespace f = data::calls::friends;
    container.Bind<FriendsSystem>().AsSingle().NonLazy();
    container.Bind<f::CallInvite>().AsTransient();
    container.Bind<f::CallAccept>().AsTransient();
    container.Bind<f::CallRemove>().AsTransient();
    container.Bind<f::CallRefresh>().AsTransient();
    container.Bind<f::CallInvite::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallAccept::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallRemove::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallCancel::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallRefresh::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallSendGift::Factory>().AsSingle().NonLazy();
}

void DIQuestsSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindFactory<q::Quest, std::shared_ptr<q::QuestStaticModel>, std::shared_ptr<q::QuestDynamicModel>>();
    container.BindFactory<q::QuestGroup, std::shared_ptr<q::QuestGroupStaticModel>,
                          std::shared_ptr<q::QuestGroupDynamicModel>>();
    BindWarehouse<QuestsWarehouse, q::Quest>(container);
    container.BindInterfacesAndSelfTo<QuestsGroupsWarehouse, IWarehouse<q::QuestGroup>>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<QuestsGroupsWarehouse>(c.TryResolve<IWarehouse<q::Quest>>());
        })
        .AsSingle();
    container.Bind<QuestsSystem>().AsSingle().NonLazy();
}

void DISeasonsInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<s::Season>();
    container.BindFactory<s::SeasonReward>();
    BindWarehouse<SeasonRewardsWarehouse, s::ISeasonReward>(container);
    container.BindInterfacesAndSelfTo<SeasonsWarehouse, IWarehouse<s::ISeason>>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<SeasonsWarehouse>(c.TryResolve<IWarehouse<s::ISeasonReward>>());
        })
        .AsSingle();
    container.Bind<SeasonSystem>().AsSingle();
}

}  // namespace framework_extras::systems
