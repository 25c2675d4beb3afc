/*
 * Keeps a map from effect type to instance pool, filled from the settings by Initialize and
 * emptied by Dispose. SpawnVfx takes an instance from its pool and makes this service its
 * listener; when the particles stop, the effect calls OnVfxStopped, which leads through DespawnVfx
 * back to the pool of that type. Before Initialize and after Dispose there are no pools, so
 * spawning logs an error and gives an empty reference.
 */
#include "salon/rules/vfx/VfxService.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/values/EnumNames.h"

namespace salon::rules {

namespace {

std::string TypeName(eVfxType type) {
    return std::string(platform::NameOf(JsonEnumNames(type), type, "Unknown"));
}

}  // namespace

VfxService::VfxService(platform::Ref<platform::GameObject> poolsParent,
                       std::shared_ptr<const VfxSettings> settings, platform::ContainerHandle container)
    : poolsParent_(std::move(poolsParent)),
      settings_(std::move(settings)),
      container_(std::move(container)) {}

platform::Ref<platform::GameObject> VfxService::ContainerFor(eVfxType type) {
    const auto parent = poolsParent_.Get();
    if (!parent) return {};
    const std::string name = TypeName(type);
    for (const auto& child : parent->children()) {
        // A child that already bears the type's name, such as "BuildMid", is reused; a new object
        // is created only when there is none.
        if (const auto object = child.Get(); object && object->name() == name) return child;
    }
    auto* world = parent->GetWorld();
    return world ? world->CreateGameObject(name, poolsParent_) : platform::Ref<platform::GameObject>{};
}

void VfxService::Initialize() {
    if (!settings_) return;
    for (const auto& effect : settings_->effects) {
        const auto blueprint = effect.Get();
        if (!blueprint) continue;
        const eVfxType type = blueprint->type;
        // The map holds one pool per type, so of two templates with the same type the later one
        // counts.
        pools_[type] = std::make_unique<core::pools::InternalPool<Vfx>>(effect, ContainerFor(type),
                                                                        kInitialPoolSize, container_);
    }
}

void VfxService::Dispose() {
    for (auto& [type, pool] : pools_) pool->Dispose();
    pools_.clear();
}

platform::Ref<Vfx> VfxService::SpawnVfx(eVfxType type) {
    const auto pool = pools_.find(type);
    if (pool == pools_.end()) {
        platform::Log::Error("#VFX# No Pool for vfx type " + TypeName(type) + " was found.");
        return {};
    }
    const platform::Ref<Vfx> vfx = pool->second->Spawn();
    // Needed after spawning because a cloned effect starts without listener and particles.
    // weak_from_this gives an empty pointer unless a shared_ptr owns the service, and then no stop
    // would be heard.
    if (const auto live = vfx.Get()) live->Initialize(weak_from_this());
    return vfx;
}

void VfxService::DespawnVfx(eVfxType type, const platform::Ref<Vfx>& vfx) {
    const auto pool = pools_.find(type);
    if (pool == pools_.end()) {
        const auto live = vfx.Get();
        const auto owner = live ? live->gameObject() : platform::Ref<platform::GameObject>{};
        platform::Log::Error("#VFX# No Pool for vfx " + (owner ? owner->name() : std::string()) +
                             " was found.");
        return;
    }
    pool->second->Despawn(vfx);
}

// The map keeps ownership, so the pointer must not be held past Dispose or another Initialize;
// null means the type has no pool.
const core::pools::InternalPool<Vfx>* VfxService::PoolOf(eVfxType type) const {
    const auto pool = pools_.find(type);
    return pool == pools_.end() ? nullptr : pool->second.get();
}

}  // namespace salon::rules
