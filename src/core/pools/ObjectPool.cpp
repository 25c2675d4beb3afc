#include "core/pools/ObjectPool.h"

#include <algorithm>

#include "core/pools/PoolInjection.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace core::pools {

void ObjectPool::Inject(platform::DiContainer& container) { container_ = container.handle(); }

void ObjectPool::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    DropDestroyed();
    for (auto& element : pooledElements) {
        element.IsUsed = false;
        if (const auto object = element.SceneObject.Get()) {
            object->SetActive(false);
            Park(*object, true);
        }
    }
    Expand(initialElements - static_cast<int>(pooledElements.size()));
}

std::shared_ptr<platform::GameObject> ObjectPool::Provide() {
    PoolElement* element = FindFree();
    if (element == nullptr) {
        if (!Expand()) return nullptr;
        element = &pooledElements.back();
    }
    element->IsUsed = true;
    auto object = element->SceneObject.Get();
    object->SetActive(true);
    return object;
}

bool ObjectPool::Free(const std::shared_ptr<platform::GameObject>& obj) {
    PoolElement* element = Find(obj);
    if (element == nullptr || !element->IsAlive()) return false;
    element->IsUsed = false;
    if (reparentOnFree) Park(*obj, true);
    obj->SetActive(false);
    return true;
}

void ObjectPool::FreeAll() {
    const auto snapshot = pooledElements;
    for (const auto& element : snapshot) {
        if (const auto object = element.SceneObject.Get()) Free(object);
    }
}

bool ObjectPool::Register(const std::shared_ptr<platform::GameObject>& obj) {
    if (!obj) return false;
    pooledElements.emplace_back(obj, false);
    Park(*obj, true);
    obj->SetActive(false);
    return true;
}

bool ObjectPool::Unregister(const std::shared_ptr<platform::GameObject>& obj) {
    const platform::Ref<platform::GameObject> wanted(obj);
    const auto it = std::find_if(pooledElements.begin(), pooledElements.end(),
                                 [&](const PoolElement& element) { return element.SceneObject == wanted; });
    if (it == pooledElements.end()) return false;
    PoolElement element = *it;
    pooledElements.erase(it);
    element.Dispose();
    return true;
}

std::shared_ptr<platform::GameObject> ObjectPool::Expand() {
    auto* engine = GetEngine();
    if (!blueprint || engine == nullptr) {
        platform::Log::Error("ObjectPool " + name() + " cannot make an object: no template or not live");
        return nullptr;
    }
    auto copy = engine->Instantiate(*blueprint, pooledParent.Get(), InjectCallback(container_));
    if (!copy) return nullptr;
    copy->transform().SetPosition(pooledPosition);
    copy->SetActive(false);
    Register(copy);
    return copy;
}

void ObjectPool::Expand(int amount) {
    for (int i = 0; i < amount; ++i) {
        if (!Expand()) return;
    }
}

PoolElement* ObjectPool::Find(const std::shared_ptr<platform::GameObject>& obj) {
    const platform::Ref<platform::GameObject> wanted(obj);
    for (auto& element : pooledElements) {
        if (element.SceneObject == wanted) return &element;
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
    std::erase_if(pooledElements, [](const PoolElement& element) { return !element.IsAlive(); });
}

}  // namespace core::pools
