/*
 * Keeps one pool of views per person type and lends views out by type name. Initialize builds the
 * pools from the settings and must run before Spawn can return anything. Spawn stamps the type on
 * the view, and Despawn uses that stamp to find the pool it goes back to.
 */
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

const VeskoPeopleViewsPoolSettings::PoolSetup* VeskoPeopleViewsPoolSettings::FindSetup(
    eVeskoPeopleType type) const {
    // The first matching entry wins, so a second setup for the same type is ignored.
    for (const auto& setup : poolsSetup) {
        if (setup.peopleType == type) return &setup;
    }
    return nullptr;
}

VeskoPeopleViewsPoolService::VeskoPeopleViewsPoolService(platform::Ref<platform::GameObject> container,
                                                         VeskoPeopleViewsPoolSettings settings,
                                                         platform::ContainerHandle injector)
    : container_(std::move(container)), settings_(std::move(settings)), injector_(std::move(injector)) {}

void VeskoPeopleViewsPoolService::Initialize() {
    auto* container = container_.Get();
    auto* world = container ? container->GetWorld() : nullptr;
    for (const auto& [type, name] : JsonEnumNames(eVeskoPeopleType{})) {
        // Skipping types that already have a pool lets Initialize run again without replacing
        // pools in use. Unknown gets none, which is what makes Spawn fail for unrecognized names.
        if (type == eVeskoPeopleType::Unknown || pools_.contains(type)) continue;
        const auto* setup = settings_.FindSetup(type);
        if (!setup) {
            // A missing setup costs only its own type; the loop goes on with the others.
            platform::Log::Error("No setup provided for pool of people type " + std::string(name));
            continue;
        }
        // Tested after the setup, so missing setups are logged even when there is no world to
        // build in.
        if (!world) continue;
        // A type listed as "Client" gets a pool object named "Client_Pool".
        const auto poolObject = world->CreateGameObject(std::string(name) + "_Pool", container_);
        pools_[type] = std::make_unique<core::pools::InternalPool<VeskoPeopleView>>(
            setup->blueprint, poolObject, setup->initialAmount, injector_);
    }
}

void VeskoPeopleViewsPoolService::Dispose() {
    for (auto& [type, pool] : pools_) pool->Dispose();
    // With the map empty, Spawn returns null and Despawn ignores views until Initialize builds new
    // pools.
    pools_.clear();
}

platform::Ref<modules::people::Secondary::IPeopleView> VeskoPeopleViewsPoolService::Spawn(
    const std::string& peopleType) {
    const auto type = StringExtensions::ToEnumType<eVeskoPeopleType>(peopleType);
    const auto found = pools_.find(type);
    if (found == pools_.end()) return nullptr;
    const auto view = found->second->Spawn();
    auto* live = view.Get();
    if (!live) return nullptr;
    // The view's template loader and Despawn both depend on this type, so it is set before the
    // view is handed out.
    live->type = type;
    return view;
}

void VeskoPeopleViewsPoolService::Despawn(
    const platform::Ref<modules::people::Secondary::IPeopleView>& view) {
    // An empty reference and a view of another class both give null here and are ignored.
    auto* live = dynamic_cast<VeskoPeopleView*>(view.Get());
    if (!live) return;
    const auto found = pools_.find(live->type);
    if (found == pools_.end()) return;
    // A view back in the pool keeps no listener of its last person.
    live->StopListeningToNavigationEvents();
    // Both listeners go before the pool takes the view, since from then on it can be spawned for
    // someone else.
    live->StopListeningToAnimationEvents();
    found->second->Despawn(platform::Ref<VeskoPeopleView>(live));
}

int VeskoPeopleViewsPoolService::PoolSize(eVeskoPeopleType type) const {
    const auto found = pools_.find(type);
    // Zero can mean an empty pool or no pool for that type.
    return found == pools_.end() ? 0 : found->second->Size();
}

}  // namespace salon::rules
