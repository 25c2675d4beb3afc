#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/log/Guarded.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IFixedStepListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

namespace {

bool Sees(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) {
    if (collider.isTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;
    const auto owner = collider.gameObject();
    return owner && mask.Contains(owner->layer());
}

template <class Listener, class F>
void Notify(const Collider& self, F&& call) {
    const auto owner = self.gameObject();
    if (!owner) return;
    for (const Ref<Component>& ref : owner->GetComponents<Component>()) {
        const auto component = ref.Get();
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener == nullptr || !component->isActiveAndEnabled()) continue;
        Guarded(component->TypeName() + " trigger callback", [&] { call(*listener); });
    }
}

void Tell(bool enter, Collider& self, Collider& other) {
    Notify<ITriggerListener>(self, [&](ITriggerListener& listener) {
        if (enter)
            listener.OnTriggerEnter(other);
        else
            listener.OnTriggerExit(other);
    });
}

bool CanTouch(const Collider& a, const Collider& b) {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    if (a.gameObject() == b.gameObject()) return false;
    const auto bodyA = a.attachedRigidbody().Get();
    const auto bodyB = b.attachedRigidbody().Get();
    if (!bodyA && !bodyB) return false;
    return bodyA != bodyB;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), hook_(engine.AddFrameHook(FramePhase::Physics, [this] { OnPhysicsPhase(); })) {}

void PhysicsWorld::OnPhysicsPhase() {
    if (fixedDeltaTime <= 0) return;
    pending_ += std::min(engine_.clock().deltaTime(), maximumDeltaTime);
    // The tolerance absorbs float sums, so a frame of exactly one step is not put off to the next frame.
    while (pending_ + 1e-6 >= fixedDeltaTime) {
        pending_ -= fixedDeltaTime;
        Step();
    }
    if (pending_ < 0) pending_ = 0;
}

void PhysicsWorld::Step() {
    RunFixedUpdates();
    MoveBodies();
    UpdateContacts();
}

const PhysicsWorld::Members& PhysicsWorld::CurrentMembers() const {
    const World& world = engine_.world();
    if (members_.built && members_.version == world.structureVersion()) return members_;
    Members members;
    members.version = world.structureVersion();
    members.built = true;
    for (const Ref<GameObject>& rootRef : world.AllRootObjects()) {
        const auto root = rootRef.Get();
        if (!root || !root->isLive()) continue;
        for (const Ref<Component>& ref : root->GetComponentsInChildren<Component>(true)) {
            Component* component = ref.Get();
            if (!component) continue;
            if (auto* collider = dynamic_cast<Collider*>(component))
                members.colliders.push_back(RefTo<Collider>(*collider));
            if (auto* body = dynamic_cast<Rigidbody*>(component))
                members.bodies.push_back(RefTo<Rigidbody>(*body));
            if (auto* listener = dynamic_cast<IFixedStepListener*>(component))
                members.fixedListeners.emplace_back(ref, listener);
        }
    }
    members_ = std::move(members);
    return members_;
}

std::vector<Ref<Collider>> PhysicsWorld::ActiveColliders() const {
    std::vector<Ref<Collider>> colliders;
    for (const auto& collider : CurrentMembers().colliders) {
        if (collider && collider->isActiveAndEnabled()) colliders.push_back(collider);
    }
    return colliders;
}

void PhysicsWorld::RunFixedUpdates() {
    const float step = fixedDeltaTime;
    // A copy: a listener may add or remove components, which rebuilds the members.
    const auto listeners = CurrentMembers().fixedListeners;
    for (const auto& [ref, listener] : listeners) {
        Component* component = ref.Get();  // an earlier step may have destroyed it
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        Guarded(component->TypeName() + ".FixedUpdate", [&] { listener->FixedUpdate(step); });
    }
}

void PhysicsWorld::MoveBodies() {
    const auto bodies = CurrentMembers().bodies;
    for (const auto& body : bodies) {
        if (!body) continue;
        const auto owner = body->gameObject();
        if (owner && owner->isLive() && owner->activeInHierarchy()) body->ApplyMoves();
    }
}

void PhysicsWorld::UpdateContacts() {
    const auto colliders = ActiveColliders();
    std::vector<Shape> shapes;
    std::vector<Bounds> bounds;
    shapes.reserve(colliders.size());
    for (const auto& collider : colliders) {
        shapes.push_back(collider->worldShape());
        bounds.push_back(BoundsOf(shapes.back()));
    }

    // Sweep along x: only pairs whose bounds meet on x are tested further.
    std::vector<std::size_t> order(colliders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bounds[a].min.x < bounds[b].min.x; });
    std::vector<std::pair<std::size_t, std::size_t>> touching;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t a = order[i];
        for (std::size_t j = i + 1; j < order.size() && bounds[order[j]].min.x <= bounds[a].max.x; ++j) {
            const std::size_t b = order[j];
            const Bounds& ba = bounds[a];
            const Bounds& bb = bounds[b];
            if (ba.min.y > bb.max.y || bb.min.y > ba.max.y || ba.min.z > bb.max.z || bb.min.z > ba.max.z)
                continue;
            if (!CanTouch(*colliders[a], *colliders[b]) || !Overlap(shapes[a], shapes[b])) continue;
            // Scene order within the pair keeps the callbacks' order independent of positions.
            touching.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::sort(touching.begin(), touching.end());

    // Contacts of destroyed colliders end without callbacks. The others are matched by identity: both of
    // their colliders are alive, so no address among them can belong to a new collider.
    struct Kept {
        Contact contact;
        bool touching = false;
    };
    std::vector<Kept> kept;
    std::map<std::pair<const Collider*, const Collider*>, std::size_t> keptIndex;
    for (const auto& contact : contacts_) {
        const auto first = contact.first.Get();
        const auto second = contact.second.Get();
        if (!first || !second) continue;
        keptIndex.emplace(std::make_pair(first, second), kept.size());
        keptIndex.emplace(std::make_pair(second, first), kept.size());
        kept.push_back({contact});
    }

    std::vector<Contact> current;
    std::vector<Contact> begun;
    for (const auto& [a, b] : touching) {
        const auto it = keptIndex.find({colliders[a].Get(), colliders[b].Get()});
        if (it != keptIndex.end()) {
            kept[it->second].touching = true;
            current.push_back(kept[it->second].contact);
        } else {
            begun.push_back({colliders[a], colliders[b]});
            current.push_back(begun.back());
        }
    }
    std::vector<Contact> ended;
    for (const auto& entry : kept) {
        if (!entry.touching) ended.push_back(entry.contact);
    }
    contacts_ = std::move(current);

    for (const auto& contact : ended) {
        const auto first = contact.first.Get();
        const auto second = contact.second.Get();
        if (!first || !second) continue;
        Tell(false, *first, *second);
        Tell(false, *second, *first);
    }
    for (const auto& contact : begun) {
        const auto first = contact.first.Get();
        const auto second = contact.second.Get();
        if (!first || !second) continue;
        Tell(true, *first, *second);
        Tell(true, *second, *first);
    }
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                       QueryTriggerInteraction triggers) const {
    std::vector<Ref<Collider>> found;
    const Shape probe = Sphere{center, std::max(radius, 0.0f)};
    for (const auto& collider : ActiveColliders()) {
        if (Sees(*collider, mask, triggers) && Overlap(probe, collider->worldShape()))
            found.emplace_back(collider);
    }
    return found;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) const {
    std::optional<RaycastHit> nearest;
    for (const auto& collider : ActiveColliders()) {
        if (!Sees(*collider, mask, triggers)) continue;
        const auto distance = physics::Raycast(collider->worldShape(), ray, maxDistance);
        if (!distance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RaycastHit{collider, ray.origin + ray.direction.Normalized() * *distance, *distance};
    }
    return nearest;
}

}  // namespace platform::physics
