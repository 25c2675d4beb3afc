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
    : _poolsParent(std::move(poolsParent)),
      _settings(std::move(settings)),
      _container(std::move(container)) {}

platform::Ref<platform::GameObject> VfxService::ContainerFor(eVfxType type) {
    const auto parent = _poolsParent.Get();
    if (!parent) return {};
    const std::string name = TypeName(type);
    for (const auto& child : parent->children()) {
        if (const auto object = child.Get(); object && object->name() == name) return child;
    }
    auto* world = parent->GetWorld();
    return world ? world->CreateGameObject(name, _poolsParent) : platform::Ref<platform::GameObject>{};
}

void VfxService::Initialize() {
    if (!_settings) return;
    for (const auto& effect : _settings->effects) {
        const auto blueprint = effect.Get();
        if (!blueprint) continue;
        const eVfxType type = blueprint->type;
        _pools[type] = std::make_unique<core::pools::InternalPool<Vfx>>(effect, ContainerFor(type),
                                                                        kInitialPoolSize, _container);
    }
}

void VfxService::Dispose() {
    for (auto& [type, pool] : _pools) pool->Dispose();
    _pools.clear();
}

platform::Ref<Vfx> VfxService::SpawnVfx(eVfxType type) {
    const auto pool = _pools.find(type);
    if (pool == _pools.end()) {
        platform::Log::Error("#VFX# No Pool for vfx type " + TypeName(type) + " was found.");
        return {};
    }
    const platform::Ref<Vfx> vfx = pool->second->Spawn();
    if (const auto live = vfx.Get()) live->Initialize(weak_from_this());
    return vfx;
}

void VfxService::DespawnVfx(eVfxType type, const platform::Ref<Vfx>& vfx) {
    const auto pool = _pools.find(type);
    if (pool == _pools.end()) {
        const auto live = vfx.Get();
        const auto owner = live ? live->gameObject() : platform::Ref<platform::GameObject>{};
        platform::Log::Error("#VFX# No Pool for vfx " + (owner ? owner->name() : std::string()) +
                             " was found.");
        return;
    }
    pool->second->Despawn(vfx);
}

const core::pools::InternalPool<Vfx>* VfxService::PoolOf(eVfxType type) const {
    const auto pool = _pools.find(type);
    return pool == _pools.end() ? nullptr : pool->second.get();
}

}  // namespace salon::rules
