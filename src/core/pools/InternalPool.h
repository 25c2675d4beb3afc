#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pools/IPool.h"
#include "core/pools/PoolInjection.h"
#include "core/pools/PooledEntry.h"
#include "platform/di/ContainerHandle.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"

namespace core::pools {

// A pool owned by code: copies of a template component live under one container object, parked inactive
// while free. It grows by one object when nothing is free, never shrinks on its own, and reuses the oldest
// free object first (registration order). The template, the container and the pooled objects belong to
// the scene (or, for a detached template, to whoever made it): the pool only refers to them.
//
// An object destroyed by someone else reads as gone and its entry is dropped when a scan meets it, so a
// dead entry never blocks the reuse of later free objects.
template <class T>
class InternalPool final : public IPool<T> {
  public:
    using PooledObject = PooledEntry<T>;

    // Registers every T on the container or below it (inactive ones included, in search order), then makes
    // new objects until there are `initialSize`.
    InternalPool(platform::Ref<T> blueprint, platform::Ref<platform::GameObject> container, int initialSize,
                 platform::ContainerHandle injector)
        : blueprint_(std::move(blueprint)), container_(std::move(container)), injector_(std::move(injector)) {
        pooledObjects_.reserve(static_cast<std::size_t>(std::max(initialSize, 0)));
        if (const auto parent = container_.Get()) {
            for (const auto& existing : parent->template GetComponentsInChildren<T>(true))
                Register(existing, true);
        }
        while (Size() < initialSize && Expand()) {
        }
    }

    platform::Ref<T> Spawn() override {
        return TakeFree(pooledObjects_, [this] { return Expand(); });
    }

    void Despawn(const platform::Ref<T>& sceneObject) override {
        PooledObject* entry = FindEntry(pooledObjects_, sceneObject);
        const auto object = entry ? ObjectOf(entry->sceneObject) : nullptr;
        if (!object) return;
        entry->isUsed = false;
        if (const auto parent = container_.Get()) object->SetParent(parent, true);
        object->SetActive(false);
    }

    // Deactivates and destroys every pooled object; the pool is empty afterwards.
    void Dispose() override {
        for (auto& entry : pooledObjects_) {
            const auto owner = ObjectOf(entry.sceneObject);
            if (!owner) continue;
            if (owner->activeSelf()) owner->SetActive(false);
            if (auto* world = owner->GetWorld()) world->Destroy(*owner);
        }
        pooledObjects_.clear();
    }

    int Size() const { return static_cast<int>(pooledObjects_.size()); }

  private:
    static platform::GameObject* ObjectOf(const platform::Ref<T>& component) {
        const auto live = component.Get();
        return live ? live->gameObject().Get() : nullptr;
    }

    // Makes a copy of the template under the container and registers it.
    bool Expand() {
        const auto container = container_.Get();
        auto* world = container ? container->GetWorld() : nullptr;
        const auto blueprint = blueprint_.Get();
        if (!blueprint || !blueprint->gameObject() || world == nullptr) {
            platform::Log::Error("InternalPool cannot make an object: no template or no live container");
            return false;
        }
        const auto copy = world->Instantiate(*blueprint, container_, InjectCallback(injector_));
        if (!copy) return false;
        Register(copy, false);
        return true;
    }

    void Register(const platform::Ref<T>& sceneObject, bool inject) {
        pooledObjects_.push_back({sceneObject, false});
        const auto object = ObjectOf(sceneObject);
        if (!object) return;
        if (inject) InjectGameObject(injector_, *object);
        object->SetActive(false);
    }

    platform::Ref<T> blueprint_;
    platform::Ref<platform::GameObject> container_;
    platform::ContainerHandle injector_;
    std::vector<PooledObject> pooledObjects_;
};

}  // namespace core::pools
