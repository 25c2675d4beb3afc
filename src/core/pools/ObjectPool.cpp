/*
 * Keeps a list of scene objects with a used flag each, and switches them between handed out and
 * parked instead of creating and destroying them. Provide takes the first free element, or has
 * Expand copy the template; Expand files the copy through Register, which appends it, parks it and
 * deactivates it. Free reverses Provide. Scans and appends go in list order, so the element
 * longest in the list is reused first.
 */
#include "core/pools/ObjectPool.h"

#include <algorithm>

#include "core/pools/PoolInjection.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace core::pools {

void ObjectPool::Inject(platform::DiContainer& container) { container_ = container.handle(); }

void ObjectPool::Initialize() {
    if (isInitialized_) return;
    // Set before the work starts, so a call that comes in while objects are being deactivated
    // returns at once.
    isInitialized_ = true;
    DropDestroyed();
    for (auto& element : pooledElements) {
        element.IsUsed = false;
        if (const auto object = element.SceneObject.Get()) {
            object->SetActive(false);
            Park(*object, true);
        }
    }
    // Listed objects count towards the target: with initialElements 5 and 2 listed, 3 are made.
    // With 2 and 5 the amount is -3 and the loop in Expand makes none.
    Expand(initialElements - static_cast<int>(pooledElements.size()));
}

platform::Ref<platform::GameObject> ObjectPool::Provide() {
    PoolElement* element = FindFree();
    if (element == nullptr) {
        if (!Expand()) return {};
        // Expand appended the new element, so it is the last one. The pointer is fetched only now
        // because growing the vector can move its elements.
        element = &pooledElements.back();
    }
    element->IsUsed = true;
    if (const auto object = element->SceneObject.Get()) object->SetActive(true);
    return element->SceneObject;
}

bool ObjectPool::Free(const platform::Ref<platform::GameObject>& obj) {
    PoolElement* element = Find(obj);
    const auto object = element ? element->SceneObject.Get() : nullptr;
    if (!object) return false;
    element->IsUsed = false;
    // With reparentOnFree off the object keeps its current parent and position, since Park sets
    // both together.
    if (reparentOnFree) Park(*object, true);
    object->SetActive(false);
    return true;
}

void ObjectPool::FreeAll() {
    // Walks a copy, so the loop stays valid even if deactivating an object leads to a change of
    // the list.
    const auto snapshot = pooledElements;
    for (const auto& element : snapshot) Free(element.SceneObject);
}

bool ObjectPool::Register(const platform::Ref<platform::GameObject>& obj) {
    const auto object = obj.Get();
    if (!object) return false;
    pooledElements.emplace_back(obj, false);
    Park(*object, true);
    object->SetActive(false);
    return true;
}

bool ObjectPool::Unregister(const platform::Ref<platform::GameObject>& obj) {
    const auto it = std::find_if(pooledElements.begin(), pooledElements.end(),
                                 [&](const PoolElement& element) { return element.SceneObject == obj; });
    if (it == pooledElements.end()) return false;
    // Copied out first because erase invalidates the iterator; the object is destroyed once the
    // pool no longer lists it.
    PoolElement element = *it;
    pooledElements.erase(it);
    element.Dispose();
    return true;
}

platform::Ref<platform::GameObject> ObjectPool::Expand() {
    auto* world = GetWorld();
    const auto templateObject = blueprint.Get();
    if (!templateObject || world == nullptr) {
        platform::Log::Error("ObjectPool " + name() + " cannot make an object: no template or not live");
        return {};
    }
    const auto copy = world->Instantiate(*templateObject, pooledParent, InjectCallback(container_));
    const auto object = copy.Get();
    if (!object) return {};
    object->transform().SetPosition(pooledPosition);
    object->SetActive(false);
    Register(copy);
    return copy;
}

void ObjectPool::Expand(int amount) {
    for (int i = 0; i < amount; ++i) {
        if (!Expand()) return;
    }
}

PoolElement* ObjectPool::Find(const platform::Ref<platform::GameObject>& obj) {
    for (auto& element : pooledElements) {
        if (element.SceneObject == obj) return &element;
    }
    return nullptr;
}

PoolElement* ObjectPool::FindFree() {
    DropDestroyed();
    for (auto& element : pooledElements) {
        if (!element.IsUsed) return &element;
    }
    return nullptr;
}

void ObjectPool::Dispose() {
    for (auto& element : pooledElements) element.Dispose();
    pooledElements.clear();
}

void ObjectPool::Park(platform::GameObject& object, bool reparent) {
    if (reparent) object.SetParent(pooledParent.Get(), true);
    object.transform().SetPosition(pooledPosition);
}

void ObjectPool::DropDestroyed() {
    // Keeps the order of the remaining elements, but pointers obtained earlier from Find or
    // FindFree may no longer be valid.
    std::erase_if(pooledElements, [](const PoolElement& element) { return !element.IsAlive(); });
}

}  // namespace core::pools
