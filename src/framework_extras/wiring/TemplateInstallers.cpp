/*
 * Implements the template installers for buildings, their events, characters, chests, items,
 * inventory and the player. Each adds its own feature's bindings to the container it is given and
 * keeps no state, so a scene can combine them. Features that create many objects bind a factory
 * taking a static and a dynamic model, while shared systems are bound as single instances.
 */
#include "framework_extras/wiring/TemplateInstallers.h"

#include <memory>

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
#include "framework_extras/systems/ItemSystem.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

namespace t = data::records::templates;

void DIBuildingInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<t::Building, std::shared_ptr<t::BuildingStaticModel>,
                          std::shared_ptr<t::BuildingDynamicModel>>();
    // This controller is created right here, while bindings are being installed; the building
    // system below is left for the container to make.
    container.Bind<buildings::BuildingsController>().FromInstance(
        std::make_shared<buildings::BuildingsController>());
    container.Bind<systems::BuildingSystem>().AsSingle();
}

void DIBuildingsEventsDispatcher::InstallBindings(platform::DiContainer& container) {
    // The two lifecycle interfaces are keys of the same single instance, which is how the
    // container finds it to initialise and tick.
    container
        .BindInterfacesAndSelfTo<systems::BuildingsEventsDispatcher, platform::IInitializable,
                                 platform::ITickable>()
        .AsSingle();
}

void DICharacterInstaller::InstallBindings(platform::DiContainer& container) {
    // Only the factory interface is a key here, so users must ask for that and not for the
    // concrete CharacterFactory. NonLazy makes it with the container.
    container
        .Bind<t::ICharacterFactory<data::template_runtime::Character, t::CharacterStaticModel,
                                   t::CharacterDynamicModel>>()
        .To<data::template_runtime::CharacterFactory>()
        .AsSingle()
        .NonLazy();
}

void DIChestInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<systems::ChestSystem>().AsSingle();
    // Unlike the building and item factories, this one takes no models: a chest is created without
    // arguments.
    container.BindFactory<t::ChestModel>();
}

void DIItemInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindFactory<t::Item, std::shared_ptr<t::ItemStaticModel>, std::shared_ptr<t::ItemDynamicModel>>();
    container.Bind<systems::ItemSystem>().AsSingle();
}

void DIInventoryServiceInstaller::InstallBindings(platform::DiContainer& container) {
    // Only a factory is bound, so each inventory is made on request from the two models its caller
    // supplies.
    container.BindFactory<data::template_runtime::Inventory, std::shared_ptr<t::InventoryStaticModel>,
                          std::shared_ptr<t::InventoryDynamicModel>>();
}

void DIPlayerInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<data::template_runtime::Player>()
        .FromMethod([](platform::DiContainer&) {
            // The player starts on a fresh dynamic model of its own; AsSingle means everyone
            // resolving Player shares that state.
            return std::make_shared<data::template_runtime::Player>(
                std::make_shared<t::PlayerDynamicModel>());
        })
        .AsSingle();
}

}  // namespace framework_extras::wiring
