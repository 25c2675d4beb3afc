#include "salon/rules/people/VeskoPeopleViewsPoolService.h"

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

const VeskoPeopleViewsPoolSettings::PoolSetup* VeskoPeopleViewsPoolSettings::FindSetup(
    eVeskoPeopleType type) const {
    for (const auto& setup : poolsSetup) {
        if (setup.peopleType == type) return &setup;
    }
    return nullptr;
}

VeskoPeopleViewsPoolService::VeskoPeopleViewsPoolService(platform::Ref<platform::GameObject> container,
                                                         VeskoPeopleViewsPoolSettings settings,
                                                         platform::ContainerHandle injector)
    : _container(std::move(container)), _settings(std::move(settings)), _injector(std::move(injector)) {}

void VeskoPeopleViewsPoolService::Initialize() {
    auto* container = _container.Get();
    auto* world = container ? container->GetWorld() : nullptr;
    for (const auto& [type, name] : JsonEnumNames(eVeskoPeopleType{})) {
        if (type == eVeskoPeopleType::Unknown || _pools.contains(type)) continue;
        const auto* setup = _settings.FindSetup(type);
        if (!setup) {
            platform::Log::Error("No setup provided for pool of people type " + std::string(name));
            continue;
        }
        if (!world) continue;
        const auto poolObject = world->CreateGameObject(std::string(name) + "_Pool", _container);
        _pools[type] = std::make_unique<core::pools::InternalPool<VeskoPeopleView>>(
            setup->blueprint, poolObject, setup->initialAmount, _injector);
    }
}

void VeskoPeopleViewsPoolService::Dispose() {
    for (auto& [type, pool] : _pools) pool->Dispose();
    _pools.clear();
}

platform::Ref<modules::people::Secondary::IPeopleView> VeskoPeopleViewsPoolService::Spawn(
    const std::string& peopleType) {
    const auto type = StringExtensions::ToEnumType<eVeskoPeopleType>(peopleType);
    const auto found = _pools.find(type);
    if (found == _pools.end()) return nullptr;
    const auto view = found->second->Spawn();
    auto* live = view.Get();
    if (!live) return nullptr;
    live->type = type;
    return view;
}

void VeskoPeopleViewsPoolService::Despawn(
    const platform::Ref<modules::people::Secondary::IPeopleView>& view) {
    auto* live = dynamic_cast<VeskoPeopleView*>(view.Get());
    if (!live) return;
    const auto found = _pools.find(live->type);
    if (found == _pools.end()) return;
    // A view back in the pool keeps no listener of its last person.
    live->StopListeningToNavigationEvents();
    live->StopListeningToAnimationEvents();
    found->second->Despawn(platform::Ref<VeskoPeopleView>(live));
}

int VeskoPeopleViewsPoolService::PoolSize(eVeskoPeopleType type) const {
    const auto found = _pools.find(type);
    return found == _pools.end() ? 0 : found->second->Size();
}

}  // namespace salon::rules
