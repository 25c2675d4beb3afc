#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pools/PoolInjection.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/scenes/Scene.h"
#include "platform/values/Vector.h"

namespace core::pools {

// ObjectPool's twin for a component type T. Its owner calls Initialize (the container does not), which
// may run again; the container comes from `sceneContext` when set, else from injection. Free always parks
// the object under `pooledParent` at `pooledPosition`.
template <class T>
class Pool : public platform::Component {
  public:
    struct PoolElement {
        platform::Ref<T> sceneObject;
        bool isUsed = false;
    };

    std::weak_ptr<platform::Scene> sceneContext;
    platform::Vector3 pooledPosition;
    int initialElements = 0;
    platform::Ref<platform::GameObject> pooledParent;
    std::shared_ptr<T> blueprint;  // its object must be kept alive by whoever sets it
    std::vector<PoolElement> pooledElements;

    void Inject(platform::DiContainer& container) override { injector_ = container.handle(); }

    // Resets the listed elements (flag, position, parent; their activity stays), then grows to
    // `initialElements`.
    void Initialize() {
        if (const auto scene = sceneContext.lock(); scene && scene->container())
            injector_ = scene->container()->handle();
        DropDestroyed();
        for (auto& element : pooledElements) {
            element.isUsed = false;
            if (const auto object = element.sceneObject.Get()) Park(*object->gameObject());
        }
        Expand(initialElements - static_cast<int>(pooledElements.size()));
    }

    std::shared_ptr<T> Provide() {
        PoolElement* element = FindFree();
        if (element == nullptr) {
            if (!Expand()) return nullptr;
            element = &pooledElements.back();
        }
        element->isUsed = true;
        auto object = element->sceneObject.Get();
        object->gameObject()->SetActive(true);
        return object;
    }

    bool Free(const std::shared_ptr<T>& obj) {
        PoolElement* element = Find(obj);
        if (element == nullptr || !element->sceneObject) return false;
        element->isUsed = false;
        obj->gameObject()->SetActive(false);
        Park(*obj->gameObject());
        return true;
    }

    void FreeAll() {
        const auto snapshot = pooledElements;
        for (const auto& element : snapshot) {
            if (const auto object = element.sceneObject.Get()) Free(object);
        }
    }

    bool Register(const std::shared_ptr<T>& obj) {
        if (!obj) return false;
        pooledElements.push_back({obj, false});
        Park(*obj->gameObject());
        obj->gameObject()->SetActive(false);
        return true;
    }

    bool Unregister(const std::shared_ptr<T>& obj) {
        const platform::Ref<T> wanted(obj);
        const auto it =
            std::find_if(pooledElements.begin(), pooledElements.end(),
                         [&](const PoolElement& element) { return element.sceneObject == wanted; });
        if (it == pooledElements.end()) return false;
        pooledElements.erase(it);
        const auto owner = obj->gameObject();
        if (auto* engine = owner ? owner->GetEngine() : nullptr) engine->Destroy(*owner);
        return true;
    }

    std::shared_ptr<T> Expand() {
        auto* engine = GetEngine();
        if (!blueprint || !blueprint->gameObject() || engine == nullptr) {
            platform::Log::Error("Pool " + name() + " cannot make an object: no template or not live");
            return nullptr;
        }
        auto copy = engine->Instantiate(*blueprint, nullptr, InjectCallback(injector_));
        if (!copy) return nullptr;
        Register(copy);
        return copy;
    }

    void Expand(int amount) {
        for (int i = 0; i < amount; ++i) {
            if (!Expand()) return;
        }
    }

    PoolElement* Find(const std::shared_ptr<T>& obj) {
        const platform::Ref<T> wanted(obj);
        for (auto& element : pooledElements) {
            if (element.sceneObject == wanted) return &element;
        }
        return nullptr;
    }

    PoolElement* FindFree() {
        DropDestroyed();
        for (auto& element : pooledElements) {
            if (!element.isUsed) return &element;
        }
        return nullptr;
    }

  private:
    void Park(platform::GameObject& object) {
        object.SetParent(pooledParent.Get(), true);
        object.transform().SetPosition(pooledPosition);
    }

    void DropDestroyed() {
        std::erase_if(pooledElements, [](const PoolElement& element) { return !element.sceneObject; });
    }

    platform::ContainerHandle injector_;
};

}  // namespace core::pools
