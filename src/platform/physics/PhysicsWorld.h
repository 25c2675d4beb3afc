#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/camera/Ray.h"
#include "platform/engine/IFrameHooks.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerNames.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shapes.h"

namespace platform {
class Engine;
}

namespace platform::physics {

class Collider;
class IFixedStepListener;
class Rigidbody;

// The physics of one engine: runs in the engine's Physics frame phase as whole fixed steps of
// `fixedDeltaTime` taken from the frame's scaled time (at most `maximumDeltaTime` of it per frame; the rest
// carries over). Each step, in order:
//   1. FixedUpdate of every enabled IFixedStepListener component of a live, active object;
//   2. the bodies' kinematic moves reach their transforms;
//   3. trigger contacts: a pair of colliders of different objects on layers that collide, at least one a
//      trigger and at least one with a body, that overlaps now and did not last step begins touching
//      (OnTriggerEnter on the ITriggerListener components of both objects, the first collider's object
//      first); a pair that touched and no longer does ends (OnTriggerExit), also when a collider was disabled
//      or its object deactivated. Contacts of a destroyed collider end silently. Pairs where neither object
//      has an ITriggerListener component are not tracked (a listener added during such a contact hears it
//      begin on the next step).
// Only enabled colliders of live, active objects take part; calls into components are guarded. Members are
// taken in the order their components joined the world (those already there at construction in scene order).
// Queries read the transforms as they are at the time of the call.
class PhysicsWorld {
  public:
    // Over the world's objects, stepping in the Physics phase of the frames the hooks run.
    PhysicsWorld(World& world, IFrameHooks& hooks);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;

    // One fixed step now.
    void Step();

    // Every collider touching the sphere, in joining order.
    [[nodiscard]] std::vector<Ref<Collider>> OverlapSphere(
        Vector3 center, float radius, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;
    // The nearest collider the ray enters within maxDistance.
    [[nodiscard]] std::optional<RaycastHit> Raycast(
        const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
        LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide) const;

    [[nodiscard]] LayerNames& layers() { return layers_; }
    [[nodiscard]] const LayerNames& layers() const { return layers_; }
    // The layer collision matrix: colliders on two ignored layers never touch (queries still see both).
    // Symmetric; indices outside 0..31 are ignored.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Pairs touching since the last step.
    [[nodiscard]] std::size_t contactCount() const { return contacts_.size(); }

  private:
    // A collider, body or fixed-step listener of the world. Slots of components that left go null until the
    // lists are compacted between steps; serials grow in joining order and are never reused.
    template <class T>
    struct Member {
        std::uint64_t serial = 0;
        T* member = nullptr;
        Component* component = nullptr;
        GameObject* owner = nullptr;
        // Colliders: the attached body, as of the world's structure version (every change of the tree or of
        // its components moves it).
        const Rigidbody* body = nullptr;
        std::uint64_t bodyVersion = kNoVersion;
        // Colliders: whether the owner has a trigger listener, as of listenersVersion_.
        bool heard = false;
        std::uint64_t heardVersion = kNoVersion;
        // Colliders: the last world shape, kept while the world's structure, the transform chain's changes
        // and the collider's own inputs stay the same.
        Shape shape{};
        Collider::ShapeInputs shapeInputs{};
        std::uint64_t shapeChanges = kNoVersion;
        std::uint64_t shapeVersion = kNoVersion;
    };
    struct Slots {
        std::size_t collider = kNone;
        std::size_t body = kNone;
        std::size_t listener = kNone;
        GameObject* owner = nullptr;
        bool hearsTriggers = false;
    };
    // A touching pair, the collider that joined first as `first`.
    struct Contact {
        std::uint64_t firstSerial = 0;
        std::uint64_t secondSerial = 0;
        Ref<Collider> first;
        Ref<Collider> second;
    };
    // A collider taking part in a step, with its world shape.
    struct ActiveCollider {
        std::size_t slot;  // in colliders_
        std::uint64_t serial;
        Collider* collider;
        const GameObject* owner;
        int layer;
        bool heard;
        Shape shape{};
        Bounds bounds;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr int kLayerCount = 32;
    static constexpr std::uint64_t kNoVersion = static_cast<std::uint64_t>(-1);

    void OnPhysicsPhase();
    void Join(Component& component);
    void Leave(Component& component);
    void Compact();
    // Enabled colliders of live, active objects, in joining order.
    template <class F>
    void ForEachActiveCollider(F&& f) const;
    // The collider's world shape: the one kept from the last step while it still holds, else worked out.
    [[nodiscard]] Shape KeptOrWorldShape(const Member<Collider>& member) const;
    void RunFixedUpdates();
    void MoveBodies();
    void UpdateContacts();

    World& world_;
    LayerNames layers_;
    double pending_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::vector<Member<Collider>> colliders_;
    std::vector<Member<Rigidbody>> bodies_;
    std::vector<Member<IFixedStepListener>> listeners_;
    std::unordered_map<const Component*, Slots> slots_;
    // Trigger listener components per object: only pairs with one on either side are tracked, since a
    // contact nobody hears has no effect.
    std::unordered_map<const GameObject*, int> triggerListeners_;
    std::uint64_t listenersVersion_ = 0;  // moves whenever an object gains or loses its last listener
    std::size_t holes_ = 0;
    int passDepth_ = 0;
    std::array<std::uint32_t, kLayerCount> ignoredLayers_{};
    // Sorted by serial pair.
    std::vector<Contact> contacts_;
    // Storage of the contact step, kept between steps.
    std::vector<ActiveCollider> active_;
    std::array<std::vector<std::size_t>, kLayerCount> byLayer_;
    std::vector<std::pair<std::size_t, std::size_t>> touching_;
    std::vector<Contact> spareContacts_;
    Subscription hook_;
    Subscription joined_;
    Subscription left_;
};

}  // namespace platform::physics
