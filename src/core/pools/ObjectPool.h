#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/PoolElement.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Described.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace platform {
class DiContainer;
}

namespace core::pools {

// A scene component pooling copies of a template object. Free objects are inactive, parked under
// `pooledParent` at `pooledPosition`; the oldest free object is reused first and the pool grows by one
// object when none is free. Objects destroyed by someone else read as gone: scans drop their elements.
// Initialised and disposed by the scene's container.
class ObjectPool : public platform::Described<ObjectPool>,
                   public platform::IInitializable,
                   public platform::IDisposable {
  public:
    static constexpr std::string_view kTypeName = "ObjectPool";
    template <class V>
    void Describe(V& v) {
        v("pooledPosition", pooledPosition);
        v("initialElements", initialElements);
        v("reparentOnFree", reparentOnFree);
        v("pooledParent", pooledParent);
        v("blueprint", blueprint);
        v.Custom(
            "pooledElements", [this](const auto& in) { ReadPooledElements(in); }, pooledElements);
    }
    platform::Vector3 pooledPosition;
    int initialElements = 0;
    bool reparentOnFree = true;
    platform::Ref<platform::GameObject> pooledParent;
    platform::Ref<platform::GameObject>
        blueprint;                            // a template in the scene or a detached one its owner keeps
    std::vector<PoolElement> pooledElements;  // may hold objects placed in the scene

    void Inject(platform::DiContainer& container) override;

    // Once: parks the listed objects, then grows to `initialElements`.
    void Initialize() override;
    bool IsInitialized() const { return isInitialized_; }

    // The oldest free object or a new one, marked used and activated; null when none can be made.
    platform::Ref<platform::GameObject> Provide();
    // False for an object the pool does not hold.
    bool Free(const platform::Ref<platform::GameObject>& obj);
    void FreeAll();
    bool Register(const platform::Ref<platform::GameObject>& obj);
    // Takes the object out of the pool and destroys it.
    bool Unregister(const platform::Ref<platform::GameObject>& obj);
    platform::Ref<platform::GameObject> Expand();
    void Expand(int amount);

    // Objects placed in the scene, parked as free elements; unresolved entries are skipped.
    template <class Member>
    void ReadPooledElements(const Member& in) {
        std::vector<platform::Ref<platform::GameObject>> objects;
        in(objects);
        for (auto& object : objects) {
            if (object) pooledElements.emplace_back(std::move(object), false);
        }
    }
    PoolElement* Find(const platform::Ref<platform::GameObject>& obj);
    PoolElement* FindFree();

    // Destroys every pooled object and empties the list.
    void Dispose() override;

  private:
    void Park(platform::GameObject& object, bool reparent);
    void DropDestroyed();

    platform::ContainerHandle container_;
    bool isInitialized_ = false;
};

}  // namespace core::pools
