#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/camera/Ray.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerNames.h"
#include "platform/physics/RaycastHit.h"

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
//   3. trigger contacts: a pair of colliders of different objects, at least one a trigger and at least one
//      with a body, that overlaps now and did not last step begins touching (OnTriggerEnter on the
//      ITriggerListener components of both objects, the first collider's object first); a pair that touched
//      and no longer does ends (OnTriggerExit), also when a collider was disabled or its object deactivated.
//      Contacts of a destroyed collider end silently.
// Only enabled colliders of live, active objects take part; calls into components are guarded.
// Queries read the transforms as they are at the time of the call.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;

    // One fixed step now.
    void Step();

    // Every collider touching the sphere, in scene order.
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
    // Pairs touching since the last step.
    [[nodiscard]] std::size_t contactCount() const { return contacts_.size(); }

  private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    // The world's colliders, bodies and fixed-step listeners in scene order, inactive ones included; rebuilt
    // only when the world's structure version moves.
    struct Members {
        std::uint64_t version = 0;
        bool built = false;
        std::vector<Ref<Collider>> colliders;
        std::vector<Ref<Rigidbody>> bodies;
        std::vector<std::pair<Ref<Component>, IFixedStepListener*>> fixedListeners;
    };

    void OnPhysicsPhase();
    const Members& CurrentMembers() const;
    [[nodiscard]] std::vector<Ref<Collider>> ActiveColliders() const;
    void RunFixedUpdates();
    void MoveBodies();
    void UpdateContacts();

    Engine& engine_;
    LayerNames layers_;
    double pending_ = 0;
    std::vector<Contact> contacts_;
    mutable Members members_;
    Subscription hook_;
};

}  // namespace platform::physics
