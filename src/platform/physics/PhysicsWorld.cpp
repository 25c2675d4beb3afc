/*
 * Runs fixed-step physics over lists of colliders, bodies and step listeners that follow
 * components joining and leaving the world. The frame hook turns frame time into whole steps; a
 * step calls the listeners, moves the bodies, then reports trigger contacts that ended or began.
 * Leave only empties list entries, so passes can walk by index while callbacks change the world,
 * and Compact closes the holes when no step is running. Collider entries cache shape, body and
 * whether their object hears triggers, each under version numbers, and the sphere and ray queries
 * reuse a cached shape while it is current.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/log/Guarded.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IFixedStepListener.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Clock.h"

namespace platform::physics {

namespace {

bool Sees(const Collider& collider, const GameObject& owner, LayerMask mask,
          QueryTriggerInteraction triggers) {
    if (collider.isTrigger() && triggers == QueryTriggerInteraction::Ignore) return false;
    return mask.Contains(owner.layer());
}

template <class Listener, class F>
void Notify(const Collider& self, F&& call) {
    const auto owner = self.gameObject();
    if (!owner) return;
    for (const Ref<Component>& ref : owner->GetComponents<Component>()) {
        const auto component = ref.Get();
        // A null component stays null through dynamic_cast, so the check below covers both a
        // component that is gone and one of another type.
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

}  // namespace

PhysicsWorld::PhysicsWorld(World& world, IFrameHooks& hooks)
    : world_(world), hook_(hooks.AddFrameHook(FramePhase::Physics, [this] { OnPhysicsPhase(); })) {
    // Takes in what is already in the live scenes; the two subscriptions below keep the lists
    // current from then on.
    for (const Ref<GameObject>& rootRef : world.AllRootObjects()) {
        const auto root = rootRef.Get();
        if (!root || !root->isLive()) continue;
        for (const Ref<Component>& ref : root->GetComponentsInChildren<Component>(true)) {
            if (Component* component = ref.Get()) Join(*component);
        }
    }
    joined_ = world.componentJoined().Subscribe([this](Component& component) { Join(component); });
    left_ = world.componentLeft().Subscribe([this](Component& component) { Leave(component); });
}

// Registers a component once under each role it plays. One that is both collider and step listener
// gets an entry in both lists, with the same serial.
void PhysicsWorld::Join(Component& component) {
    auto* collider = dynamic_cast<Collider*>(&component);
    auto* body = dynamic_cast<Rigidbody*>(&component);
    auto* listener = dynamic_cast<IFixedStepListener*>(&component);
    const bool hearsTriggers = dynamic_cast<ITriggerListener*>(&component) != nullptr;
    if (!collider && !body && !listener && !hearsTriggers) return;
    GameObject* owner = component.gameObject().Get();
    if (owner == nullptr) return;
    // A component that is already registered keeps its entries and is not listed twice.
    const auto [entry, added] = slots_.try_emplace(&component);
    if (!added) return;
    // Serials only grow and entries are appended, so each list stays sorted by serial. The contact
    // merge in UpdateContacts depends on that order.
    const std::uint64_t serial = ++lastSerial_;
    Slots& slots = entry->second;
    slots.owner = owner;
    slots.hearsTriggers = hearsTriggers;
    // Only the first trigger listener of an object changes whether the object is heard; a second
    // one leaves the version, and so the cached flags, as they are.
    if (hearsTriggers && ++triggerListeners_[owner] == 1) ++listenersVersion_;
    if (collider) {
        slots.collider = colliders_.size();
        colliders_.push_back({serial, collider, &component, owner});
    }
    if (body) {
        slots.body = bodies_.size();
        bodies_.push_back({serial, body, &component, owner});
    }
    if (listener) {
        slots.listener = listeners_.size();
        listeners_.push_back({serial, listener, &component, owner});
    }
}

void PhysicsWorld::Leave(Component& component) {
    const auto it = slots_.find(&component);
    if (it == slots_.end()) return;
    const Slots& slots = it->second;
    if (slots.hearsTriggers) {
        const auto count = triggerListeners_.find(slots.owner);
        // The counterpart of Join: the version moves again only when the object's last trigger
        // listener leaves.
        if (count != triggerListeners_.end() && --count->second <= 0) {
            triggerListeners_.erase(count);
            ++listenersVersion_;
        }
    }
    // Emptied in place, not erased, so the indices held in slots_ and by a running pass stay right
    // until Compact.
    if (slots.collider != kNone) colliders_[slots.collider] = {};
    if (slots.body != kNone) bodies_[slots.body] = {};
    if (slots.listener != kNone) listeners_[slots.listener] = {};
    slots_.erase(it);
    ++holes_;
}

void PhysicsWorld::Compact() {
    // Passes walk the lists by index, so nothing may shift while one runs; Step calls this again
    // when its depth count is back down.
    if (holes_ == 0 || passDepth_ > 0) return;
    // Erasing keeps the order, and with it the sorting by serial. Each survivor's slot is then
    // rewritten: in a list of A, a hole and C, C moves from index 2 to 1.
    const auto compact = [](auto& list, auto slotOf) {
        std::erase_if(list, [](const auto& member) { return member.component == nullptr; });
        for (std::size_t i = 0; i < list.size(); ++i) slotOf(list[i].component) = i;
    };
    compact(colliders_, [this](const Component* c) -> std::size_t& { return slots_.at(c).collider; });
    compact(bodies_, [this](const Component* c) -> std::size_t& { return slots_.at(c).body; });
    compact(listeners_, [this](const Component* c) -> std::size_t& { return slots_.at(c).listener; });
    holes_ = 0;
}

// Writes both rows, so the table stays symmetric and can be asked in either order: ignoring layers
// 1 and 3 sets bit 3 in row 1 and bit 1 in row 3.
void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
    const auto set = [ignore](std::uint32_t& row, int layer) {
        if (ignore)
            row |= 1u << layer;
        else
            row &= ~(1u << layer);
    };
    set(ignoredLayers_[layerA], layerB);
    set(ignoredLayers_[layerB], layerA);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (ignoredLayers_[layerA] >> layerB) & 1u;
}

void PhysicsWorld::OnPhysicsPhase() {
    // With a step of zero or less the loop below would never end.
    if (fixedDeltaTime <= 0) return;
    // The cap bounds how many steps one long frame can cause. Time short of a whole step is
    // carried over: at a step of 0.02, an uncapped 0.05 runs two steps and leaves about 0.01.
    pending_ += std::min(world_.clock().deltaTime(), maximumDeltaTime);
    // The tolerance absorbs float sums, so a frame of exactly one step is not put off to the next frame.
    while (pending_ + 1e-6 >= fixedDeltaTime) {
        pending_ -= fixedDeltaTime;
        Step();
    }
    // The tolerance can start a step a hair early and leave a tiny negative rest, which is dropped
    // here.
    if (pending_ < 0) pending_ = 0;
}

// The order matters: listeners act before the bodies move, and contacts are sought at the moved
// positions. The raised depth holds Compact back, so entries emptied by callbacks remain as holes
// until the step is over.
void PhysicsWorld::Step() {
    ++passDepth_;
    RunFixedUpdates();
    MoveBodies();
    UpdateContacts();
    --passDepth_;
    Compact();
}

template <class F>
void PhysicsWorld::ForEachActiveCollider(F&& f) const {
    // By index: a callback may add colliders (appended past `count`) or remove them (their slot goes null).
    const std::size_t count = colliders_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Member<Collider>& member = colliders_[i];
        if (member.member != nullptr && member.component->isActiveAndEnabled()) f(member);
    }
}

void PhysicsWorld::RunFixedUpdates() {
    const float step = fixedDeltaTime;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since FixedUpdate may bring in new listeners, and growing the vector would leave
        // a reference dangling.
        const Member<IFixedStepListener> member = listeners_[i];  // an earlier call may empty the slot
        if (member.member == nullptr || !member.component->isActiveAndEnabled()) continue;
        Guarded([&] { return member.component->TypeName() + ".FixedUpdate"; },
                [&] { member.member->FixedUpdate(step); });
    }
}

void PhysicsWorld::MoveBodies() {
    const std::size_t count = bodies_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Member<Rigidbody>& member = bodies_[i];
        // Asks the owner object, not the component's isActiveAndEnabled as the other passes do.
        if (member.member != nullptr && member.owner->isLive() && member.owner->activeInHierarchy())
            member.member->ApplyMoves();
    }
}

// Gathers the active colliders, sorts them along x within their layers, sweeps for touching pairs
// and merges those with the previous step's contacts. Callbacks run last, when the contact lists
// are settled, so whatever they change is taken up by the next step.
void PhysicsWorld::UpdateContacts() {
    // The step's lists keep their storage from one step to the next.
    auto& active = active_;
    active.clear();
    active.reserve(colliders_.size());
    // The active colliders of each layer by the low end of their bounds along x, with the widest extent
    // along x in the layer.
    auto& byLayer = byLayer_;
    for (auto& layer : byLayer) layer.clear();
    std::array<float, kLayerCount> widest{};
    const std::uint64_t version = world_.structureVersion();
    ForEachActiveCollider([&](const Member<Collider>& found) {
        // The pass hands out references into colliders_, so the distance from its start is the
        // slot. The entry is reached through it as non-const, to refresh its caches.
        const auto slot = static_cast<std::size_t>(&found - colliders_.data());
        Member<Collider>& member = colliders_[slot];
        // The listener table is asked again only after some object gained its first trigger
        // listener or lost its last.
        if (member.heardVersion != listenersVersion_) {
            member.heard = triggerListeners_.count(member.owner) > 0;
            member.heardVersion = listenersVersion_;
        }
        const bool heard = member.heard;
        // Used as an index into the per-layer arrays, so a layer out of range counts as the
        // nearest valid one.
        const int layer = std::clamp(member.owner->layer(), 0, kLayerCount - 1);
        const std::uint64_t changes = member.owner->transform().ChainChanges();
        const Collider::ShapeInputs inputs = member.member->Inputs();
        // The kept shape stands only while structure version, chain changes and the collider's own
        // inputs all match. KeptOrWorldShape makes the same three checks, so the two must change
        // together.
        if (member.shapeVersion != version || member.shapeChanges != changes ||
            !(member.shapeInputs == inputs)) {
            member.shape = member.member->worldShape();
            member.shapeInputs = inputs;
            member.shapeChanges = changes;
            member.shapeVersion = version;
        }
        const Shape& shape = member.shape;
        const Bounds bounds = BoundsOf(shape);
        widest[layer] = std::max(widest[layer], bounds.max.x - bounds.min.x);
        // Holds indices into `active`, not copies; they grow with the serials, as colliders are
        // visited in joining order.
        byLayer[layer].push_back(active.size());
        active.push_back({slot, member.serial, member.member, member.owner, layer, heard, shape, bounds});
    });
    const auto byLowX = [&](std::size_t a, std::size_t b) {
        return active[a].bounds.min.x < active[b].bounds.min.x;
    };
    for (auto& layer : byLayer) std::sort(layer.begin(), layer.end(), byLowX);

    // Looked up only for pairs that got past the cheaper checks, and then kept until the structure
    // version changes.
    const auto bodyOf = [&](ActiveCollider& entry) {
        Member<Collider>& member = colliders_[entry.slot];
        if (member.bodyVersion != version) {
            member.body = entry.collider->attachedRigidbody().Get();
            member.bodyVersion = version;
        }
        return member.body;
    };
    auto& touching = touching_;
    touching.clear();
    // Filters a candidate pair from cheap to costly: flags, bounds, owners, bodies, and the exact
    // overlap last.
    const auto test = [&](std::size_t a, std::size_t b) {
        ActiveCollider& first = active[a];
        ActiveCollider& second = active[b];
        if (!first.heard && !second.heard) return;  // a contact nobody hears
        const Bounds& ba = first.bounds;
        const Bounds& bb = second.bounds;
        if (ba.min.x > bb.max.x || bb.min.x > ba.max.x || ba.min.y > bb.max.y || bb.min.y > ba.max.y ||
            ba.min.z > bb.max.z || bb.min.z > ba.max.z)
            return;
        if (!first.collider->isTrigger() && !second.collider->isTrigger()) return;
        if (first.owner == second.owner) return;
        const Rigidbody* bodyA = bodyOf(first);
        const Rigidbody* bodyB = bodyOf(second);
        // At least one side needs a body, and two colliders moving with the same body do not
        // report each other.
        if ((!bodyA && !bodyB) || bodyA == bodyB) return;
        if (!Overlap(first.shape, second.shape)) return;
        // Joining order within the pair keeps the callbacks' order independent of positions.
        touching.emplace_back(std::min(a, b), std::max(a, b));
    };

    // Each pair of layers that collide: within one layer a sweep along x; across two, every collider of the
    // smaller list against the run of the larger one that can reach it along x.
    for (int la = 0; la < kLayerCount; ++la) {
        // Starting at la takes each pair of layers once, a layer with itself included.
        for (int lb = la; lb < kLayerCount; ++lb) {
            const auto& listA = byLayer[la];
            const auto& listB = byLayer[lb];
            if (listA.empty() || listB.empty() || GetIgnoreLayerCollision(la, lb)) continue;
            if (la == lb) {
                for (std::size_t i = 0; i < listA.size(); ++i) {
                    // The list is sorted by low end, so the first collider starting past this
                    // reach ends the run: among 0-2, 1-3 and 5-6, the first is tested against the
                    // second only.
                    const float reach = active[listA[i]].bounds.max.x;
                    for (std::size_t j = i + 1; j < listA.size() && active[listA[j]].bounds.min.x <= reach;
                         ++j)
                        test(listA[i], listA[j]);
                }
                continue;
            }
            // One binary search is made per collider of the smaller list, which keeps the number
            // of searches down.
            const bool aSmaller = listA.size() <= listB.size();
            const auto& small = aSmaller ? listA : listB;
            const auto& large = aSmaller ? listB : listA;
            const float largeWidest = widest[aSmaller ? lb : la];
            for (const std::size_t s : small) {
                const Bounds& bs = active[s].bounds;
                // Nothing in the larger list that starts more than its widest extent before this
                // collider can reach it. For a collider at 10-12 and a widest extent of 3, the run
                // covers low ends from 7 to 12.
                auto it =
                    std::lower_bound(large.begin(), large.end(), bs.min.x - largeWidest,
                                     [&](std::size_t l, float x) { return active[l].bounds.min.x < x; });
                for (; it != large.end() && active[*it].bounds.min.x <= bs.max.x; ++it) test(s, *it);
            }
        }
    }
    // Indices follow serials, so this is the order of the kept contacts too.
    std::sort(touching.begin(), touching.end());

    // One merge of two sorted lists. Contacts of destroyed colliders end without callbacks; the others are
    // matched by serial.
    std::vector<Contact> current = std::move(spareContacts_);
    // The buffer is the list replaced in the previous step; clearing drops its stale entries but
    // keeps the storage.
    current.clear();
    std::vector<Contact> begun;
    std::vector<Contact> ended;
    current.reserve(touching.size());
    const auto keyOf = [](const Contact& contact) {
        return std::make_pair(contact.firstSerial, contact.secondSerial);
    };
    const auto endOld = [&](Contact& contact) {
        if (contact.first && contact.second) ended.push_back(std::move(contact));
    };
    // Keys compare by first serial, then second. With old contacts (1,2) and (1,5) and touching
    // pairs (1,2) and (1,4), the first is carried over, (1,4) begins, and the closing loop ends
    // (1,5).
    std::size_t k = 0;
    for (const auto& [a, b] : touching) {
        const auto key = std::make_pair(active[a].serial, active[b].serial);
        while (k < contacts_.size() && keyOf(contacts_[k]) < key) endOld(contacts_[k++]);
        if (k < contacts_.size() && keyOf(contacts_[k]) == key) {
            current.push_back(std::move(contacts_[k++]));
            continue;
        }
        Contact contact{key.first, key.second, RefTo<Collider>(*active[a].collider),
                        RefTo<Collider>(*active[b].collider)};
        begun.push_back(contact);
        current.push_back(std::move(contact));
    }
    while (k < contacts_.size()) endOld(contacts_[k++]);
    // The new list is in place before any callback runs, and the old one becomes the next step's
    // buffer.
    spareContacts_ = std::exchange(contacts_, std::move(current));

    // Ends are told before beginnings, each to both sides. The Refs are resolved contact by
    // contact, because an earlier callback may have destroyed a collider.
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

// A query can come after transforms have changed since the last step, so the kept shape is used
// only if it still matches. Otherwise one is worked out for this call and not stored.
Shape PhysicsWorld::KeptOrWorldShape(const Member<Collider>& member) const {
    if (member.shapeVersion == world_.structureVersion() &&
        member.shapeChanges == member.owner->transform().ChainChanges() &&
        member.shapeInputs == member.member->Inputs())
        return member.shape;
    return member.member->worldShape();
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                       QueryTriggerInteraction triggers) const {
    std::vector<Ref<Collider>> found;
    // A negative radius is taken as 0.
    const Shape probe = Sphere{center, std::max(radius, 0.0f)};
    ForEachActiveCollider([&](const Member<Collider>& member) {
        const Collider& collider = *member.member;
        // The trigger and layer filter comes first, sparing hidden colliders the shape work;
        // results come in joining order.
        if (Sees(collider, *member.owner, mask, triggers) && Overlap(probe, KeptOrWorldShape(member)))
            found.push_back(RefTo<Collider>(*member.member));
    });
    return found;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction triggers) const {
    std::optional<RaycastHit> nearest;
    ForEachActiveCollider([&](const Member<Collider>& member) {
        const Collider& collider = *member.member;
        if (!Sees(collider, *member.owner, mask, triggers)) return;
        const auto distance = physics::Raycast(KeptOrWorldShape(member), ray, maxDistance);
        // At equal distances the collider that joined earlier is kept.
        if (!distance || (nearest && nearest->distance <= *distance)) return;
        // The direction is normalized for the hit point, so a longer direction vector does not
        // push the point further out.
        nearest = RaycastHit{RefTo<Collider>(*member.member),
                             ray.origin + ray.direction.Normalized() * *distance, *distance};
    });
    return nearest;
}

}  // namespace platform::physics
