/*
 * Pools objects by one of their components: entries hold a reference to the component, while
 * activation, parenting and destruction act on the game object that owns it. Initialize picks the
 * container, resets the listed entries and grows the list. Provide leaves the search and
 * activation to TakeFree and passes Expand as the way to grow; Expand in turn relies on Register
 * to append the copy. Free finds the entry again by its component reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/pools/PoolInjection.h"
#include "core/pools/PooledEntry.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/values/Vector.h"

namespace core::pools {

// ObjectPool's twin for a component type T. Its owner calls Initialize (the container does not), which
// may run again; the container comes from `sceneContext` when set, else from injection. Free always parks
// the object under `pooledParent` at `pooledPosition`.
template <class T>
class Pool : public platform::Component {
  public:
    using PoolElement = PooledEntry<T>;

    // Weak, so the pool does not keep the scene alive; once the scene is gone, Initialize leaves
    // the injected container in place.
    std::weak_ptr<platform::Scene> sceneContext;
    platform::Vector3 pooledPosition;
    int initialElements = 0;
    platform::Ref<platform::GameObject> pooledParent;
    platform::Ref<T> blueprint;  // a template in the scene or a detached one its owner keeps
    // Order matters: TakeFree and FindFree take the first free entry, and TakeFree expects a new
    // one at the end.
    std::vector<PoolElement> pooledElements;

    void Inject(platform::DiContainer& container) override { injector_ = container.handle(); }

    // Resets the listed elements (flag, position, parent; their activity stays), then grows to
    // `initialElements`.
    void Initialize() {
        if (const auto scene = sceneContext.lock(); scene && scene->container())
            injector_ = scene->container()->handle();
        // Runs before the size is read below, so destroyed objects do not count towards
        // initialElements and are replaced.
        DropDestroyed(pooledElements);
        for (auto& element : pooledElements) {
            // This also takes back objects still handed out: after a second Initialize they can be
            // provided again, even though they may still be active.
            element.isUsed = false;
            if (const auto object = ObjectOf(element.sceneObject)) Park(*object);
        }
        Expand(initialElements - static_cast<int>(pooledElements.size()));
    }

    platform::Ref<T> Provide() {
        // Expand returns a reference that is empty on failure; the conversion to bool turns that
        // into the answer TakeFree needs.
        return TakeFree(pooledElements, [this] { return static_cast<bool>(Expand()); });
    }

    bool Free(const platform::Ref<T>& obj) {
        PoolElement* element = FindEntry(pooledElements, obj);
        // An entry whose object has been destroyed gives null here, so Free returns false and
        // leaves the entry for a later scan to drop.
        const auto object = element ? ObjectOf(element->sceneObject) : nullptr;
        if (!object) return false;
        element->isUsed = false;
        object->SetActive(false);
        Park(*object);
        return true;
    }

    void FreeAll() {
        // A copy is walked because callbacks run by deactivation or reparenting could alter the
        // list.
        const auto snapshot = pooledElements;
        for (const auto& element : snapshot) Free(element.sceneObject);
    }

    bool Register(const platform::Ref<T>& obj) {
        const auto object = ObjectOf(obj);
        if (!object) return false;
        pooledElements.push_back({obj, false});
        Park(*object);
        object->SetActive(false);
        return true;
    }

    bool Unregister(const platform::Ref<T>& obj) {
        PoolElement* element = FindEntry(pooledElements, obj);
        if (element == nullptr) return false;
        // The entries are contiguous, so the pointer difference is the index: the third entry
        // gives 2.
        pooledElements.erase(pooledElements.begin() + (element - pooledElements.data()));
        // Uses the parameter, as `element` is no longer valid after the erase. If the object is
        // already gone there is nothing to destroy, but the entry was removed and the result is
        // still true.
        const auto owner = ObjectOf(obj);
        if (auto* world = owner ? owner->GetWorld() : nullptr) world->Destroy(*owner);
        return true;
    }

    platform::Ref<T> Expand() {
        auto* world = GetWorld();
        const auto templateComponent = blueprint.Get();
        if (!templateComponent || !templateComponent->gameObject() || world == nullptr) {
            platform::Log::Error("Pool " + name() + " cannot make an object: no template or not live");
            return {};
        }
        // The copy is made without a parent; Register then places it under pooledParent through
        // Park.
        const auto copy = world->Instantiate(*templateComponent, {}, InjectCallback(injector_));
        if (!copy) return {};
        Register(copy);
        return copy;
    }

    void Expand(int amount) {
        for (int i = 0; i < amount; ++i) {
            if (!Expand()) return;
        }
    }

    PoolElement* Find(const platform::Ref<T>& obj) { return FindEntry(pooledElements, obj); }

    // The result points into the vector, so use it before anything adds or removes entries.
    PoolElement* FindFree() {
        DropDestroyed(pooledElements);
        for (auto& element : pooledElements) {
            if (!element.isUsed) return &element;
        }
        return nullptr;
    }

  private:
    // Null when the component is gone or has no live game object; callers test for this before
    // touching the object.
    static platform::GameObject* ObjectOf(const platform::Ref<T>& component) {
        const auto live = component.Get();
        return live ? live->gameObject().Get() : nullptr;
    }

    void Park(platform::GameObject& object) {
        object.SetParent(pooledParent.Get(), true);
        object.transform().SetPosition(pooledPosition);
    }

    platform::ContainerHandle injector_;
};

}  // namespace core::pools
