#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pools/IPool.h"
#include "core/pools/PoolInjection.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace core::pools {

// A pool owned by code: copies of a template component live under one container object, parked inactive
// while free. It grows by one object when nothing is free, never shrinks on its own, and reuses the oldest
// free object first (registration order).
//
// Entries hold weak handles: an object destroyed by someone else reads as gone and its entry is dropped
// when a scan meets it, so a dead entry never blocks the reuse of later free objects.
template <class T>
class InternalPool final : public IPool<T> {
  public:
    // Registers every T on the container or below it (inactive ones included, in search order), then makes
    // new objects until there are `initialSize`.
    InternalPool(std::shared_ptr<T> blueprint, const std::shared_ptr<platform::GameObject>& container,
                 int initialSize, platform::ContainerHandle injector)
        : blueprint_(std::move(blueprint)),
          blueprintObject_(blueprint_ ? blueprint_->gameObject() : nullptr),
          container_(container),
          injector_(std::move(injector)) {
        pooledObjects_.reserve(static_cast<std::size_t>(std::max(initialSize, 0)));
        if (container) {
            for (const auto& existing : container->GetComponentsInChildren<T>(true)) Register(existing, true);
        }
        while (Size() < initialSize && Expand()) {
        }
    }

    std::shared_ptr<T> Spawn() override {
        PooledObject* entry = FindAvailable();
        if (entry == nullptr) {
            if (!Expand()) return nullptr;
            entry = &pooledObjects_.back();
        }
        entry->isUsed = true;
        auto object = entry->sceneObject.Get();
        object->gameObject()->SetActive(true);
        return object;
    }

    void Despawn(const std::shared_ptr<T>& sceneObject) override {
        PooledObject* entry = Find(sceneObject);
        if (entry == nullptr || !IsValid(entry)) return;
        entry->isUsed = false;
        const auto object = sceneObject->gameObject();
        if (const auto container = container_.Get()) object->SetParent(container, true);
        object->SetActive(false);
    }

    // Deactivates and destroys every pooled object; the pool is empty afterwards.
    void Dispose() override {
        for (auto& entry : pooledObjects_) {
            const auto object = entry.sceneObject.Get();
            if (!object) continue;
            const auto owner = object->gameObject();
            if (!owner) continue;
            if (owner->activeSelf()) owner->SetActive(false);
            if (auto* engine = owner->GetEngine()) engine->Destroy(*owner);
        }
        pooledObjects_.clear();
    }

    int Size() const { return static_cast<int>(pooledObjects_.size()); }

  private:
    struct PooledObject {
        platform::Ref<T> sceneObject;
        bool isUsed = false;
    };

    // Makes a copy of the template under the container and registers it.
    bool Expand() {
        const auto container = container_.Get();
        auto* engine = container ? container->GetEngine() : nullptr;
        if (!blueprintObject_ || engine == nullptr) {
            platform::Log::Error("InternalPool cannot make an object: no template or no live container");
            return false;
        }
        auto copy = engine->Instantiate(*blueprint_, container, InjectCallback(injector_));
        if (!copy) return false;
        Register(copy, false);
        return true;
    }

    void Register(const std::shared_ptr<T>& sceneObject, bool inject) {
        pooledObjects_.push_back({sceneObject, false});
        const auto object = sceneObject->gameObject();
        if (inject) InjectGameObject(injector_, *object);
        object->SetActive(false);
    }

    PooledObject* FindAvailable() {
        std::erase_if(pooledObjects_, [this](const PooledObject& entry) { return !IsValid(&entry); });
        for (auto& entry : pooledObjects_) {
            if (!entry.isUsed) return &entry;
        }
        return nullptr;
    }

    PooledObject* Find(const std::shared_ptr<T>& sceneObject) {
        const platform::Ref<T> wanted(sceneObject);
        for (auto& entry : pooledObjects_) {
            if (entry.sceneObject == wanted) return &entry;
        }
        return nullptr;
    }

    static bool IsValid(const PooledObject* entry) {
        if (entry == nullptr) return false;
        const auto object = entry->sceneObject.Get();
        return object && object->gameObject() && !object->gameObject()->IsDestroyed();
    }

    std::shared_ptr<T> blueprint_;
    // A component does not own its object: hold the template's object so the template stays whole.
    std::shared_ptr<platform::GameObject> blueprintObject_;
    platform::Ref<platform::GameObject> container_;
    platform::ContainerHandle injector_;
    std::vector<PooledObject> pooledObjects_;
};

}  // namespace core::pools
