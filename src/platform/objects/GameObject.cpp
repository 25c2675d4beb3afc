/*
 * Keeps a tree of owned objects consistent while parts of it move, change activity, join a scene
 * or are destroyed. Ownership runs down through the shared pointers in the child and component
 * lists; the raw pointers back up are cleared when an owner goes. SetActive and SetParent first
 * settle links and cached activity flags, then let RefreshActivity run component callbacks, which
 * may change the tree again. RefreshActivity and TearDown therefore walk copies of the lists and
 * hold a pointer to the object itself.
 */
#include "platform/objects/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"

namespace platform {

GameObject::GameObject(PrivateTag, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Whatever outlives this object (held elsewhere) must not point back at it.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        // The transform keeps a parent link of its own beside the object's, so the two must change
        // together, here as in SetParent.
        child->transform_.parent_ = nullptr;
    }
    for (const auto& component : components_) component->owner_ = nullptr;
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    // SetParent, RefreshActivity and TearDown call shared_from_this, which needs the object to be
    // owned by a shared_ptr from the start.
    return std::make_shared<GameObject>(PrivateTag{}, std::move(name));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flags of the whole subtree are settled before any callback runs, so a callback never
    // reads a half-updated activeInHierarchy.
    UpdateActiveInHierarchy();
    RefreshActivity();
}

void GameObject::UpdateActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through the cached result, so an unchanged result ends
    // the walk. Under an inactive parent, for example, switching activeSelf on leaves the result
    // false and nothing below needs a visit.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& child : children_) child->UpdateActiveInHierarchy();
}

Ref<GameObject> GameObject::parent() const {
    return parent_ ? RefTo<GameObject>(*parent_) : Ref<GameObject>();
}

std::vector<Ref<GameObject>> GameObject::children() const { return {children_.begin(), children_.end()}; }

std::vector<Ref<Component>> GameObject::components() const {
    return {components_.begin(), components_.end()};
}

Ref<GameObject> GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? Ref<GameObject>(children_[index]) : Ref<GameObject>();
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    const std::shared_ptr<GameObject>* found = nullptr;
    // Takes one name per pass: "A/B" looks for A with "B" left over, then for B below A. The first
    // child of a matching name is followed without going back, so if only a second A holds a B,
    // the answer is none. An empty path also gives none.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        found = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == segment) {
                found = &child;
                break;
            }
        }
        if (!found) return {};
        current = found->get();
    }
    return found ? Ref<GameObject>(*found) : Ref<GameObject>();
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* up = other.parent_; up; up = up->parent_) {
        if (up == this) return true;
    }
    return false;
}

bool GameObject::SetParent(const Ref<GameObject>& parent, bool worldPositionStays) {
    // A destroyed parent is still reachable here, so the refusal below can name it.
    const auto target = parent.weak().lock();
    // An empty reference is a request to move to the roots; one whose target is gone is refused
    // rather than taken for that request.
    if (!target && !parent.IsEmpty()) {
        Log::Error("#Objects# Cannot move '" + name_ + "' under an object that no longer exists");
        return false;
    }
    return SetParent(target.get(), worldPositionStays);
}

bool GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A destroyed object has left the tree for good: a parent would count a child it no longer reaches.
    if (IsDestroyed()) {
        Log::Error("#Objects# Cannot move '" + name_ + "': it is destroyed");
        return false;
    }
    // Leaving the old parent or scene may drop the last owning pointer, so this one keeps the
    // object alive until its new owner has it.
    const auto self = shared_from_this();
    GameObject* const oldParent = parent_;
    if (newParent == oldParent) return true;
    if (newParent) {
        // A cycle would make the upward walks, such as path() and IsAncestorOf, run for ever.
        if (newParent == this || IsAncestorOf(*newParent)) {
            Log::Error("#Objects# Cannot move '" + name_ + "' under itself or one of its descendants");
            return false;
        }
        if (newParent->IsDestroyed() || (isLive() && !newParent->isLive())) {
            Log::Error("#Objects# Cannot move '" + name_ + "' under '" + newParent->name_ +
                       "': the new parent is destroyed or outside every scene");
            return false;
        }
    }
    // Read while the old parent is still linked; after the relink the same calls would answer for
    // the new place.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    if (oldParent)
        oldParent->RemoveChild(*this);
    else if (const auto oldScene = scene_.lock())
        oldScene->RemoveRoot(*this);
    parent_ = newParent;
    // The parent owns this object, so its transform lives at least as long as this one.
    transform_.parent_ = newParent ? &newParent->transform_ : nullptr;
    if (world_) world_->NoteStructureChange();
    // A detached object moved out of its parent enters no list, so only pointers held by callers
    // keep it alive afterwards.
    if (newParent)
        newParent->children_.push_back(self);
    else if (const auto ownScene = scene_.lock(); ownScene && isLive())
        ownScene->AddRoot(self);

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::One();
        // Local scale is world scale over parent scale, per axis: world 6 under a parent of 2
        // gives 3. A parent axis of 0 gives 0 instead of dividing by zero.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform_.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }

    UpdateActiveInHierarchy();
    if (newParent && newParent->isLive()) {
        const auto newScene = newParent->scene();
        // A detached subtree joins the world here and gets its components registered. One that is
        // already live only changes scene, since its components were registered when it joined.
        if (!isLive())
            Attach(*newParent->world_, newScene);
        else if (newScene != scene_.lock())
            SetSceneRecursive(newScene);
    }
    // Runs last because its callbacks may look at the links, scene and activity flags set above.
    RefreshActivity();
    return true;
}

std::string GameObject::path() const {
    std::string text = name_;
    // Each ancestor is put in front: for C under B under A the text grows from "C" to "B/C" to
    // "A/B/C".
    for (const GameObject* up = parent_; up; up = up->parent_) text = up->name_ + "/" + text;
    return text;
}

bool GameObject::AttachComponent(std::shared_ptr<Component> component) {
    if (!component) return false;
    // Its components have run their teardown; a new one would never wake.
    if (IsDestroyed()) {
        Log::Error("#Objects# Component " + component->TypeName() + " not added to '" + name_ +
                   "': the object is destroyed");
        return false;
    }
    if (component->owner_ != nullptr) {
        Log::Error("#Objects# Component " + component->TypeName() +
                   " already belongs to an object; not added to '" + name_ + "'");
        return false;
    }
    // The owner is set before the component wakes, so Awake can already reach its object.
    component->owner_ = this;
    components_.push_back(component);
    if (isLive()) {
        world_->RegisterComponent(*component);
        // On an inactive object, or in a scene not yet loaded, the component is only registered;
        // RefreshActivity wakes it later.
        if (CanWake() && activeInHierarchy()) {
            component->RunAwake();
            component->RefreshEnabledState();
        }
    }
    return true;
}

void GameObject::RemoveComponent(const Component& component) {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&](const auto& own) { return own.get() == &component; });
    if (it == components_.end()) return;
    const auto removed = std::move(*it);  // freed after the list is consistent again
    components_.erase(it);
    removed->owner_ = nullptr;
}

void GameObject::RemoveChild(const GameObject& child) {
    // This may release the child, so a caller that still needs it must hold its own pointer, as
    // SetParent does.
    std::erase_if(children_, [&](const auto& own) { return own.get() == &child; });
}

void GameObject::Attach(World& world, const std::shared_ptr<Scene>& scene) {
    world_ = &world;
    scene_ = scene;
    const auto components = components_;
    for (const auto& component : components) world.RegisterComponent(*component);
    const auto children = children_;
    for (const auto& child : children) child->Attach(world, scene);
}

void GameObject::MakeLive(World& world, const std::shared_ptr<Scene>& scene) {
    Attach(world, scene);
    RefreshActivity();
}

void GameObject::SetSceneRecursive(const std::shared_ptr<Scene>& scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

bool GameObject::CanWake() const {
    if (!isLive()) return false;
    const auto ownScene = scene_.lock();
    // Objects attached during a scene load are live but may not wake until the scene counts as
    // loaded.
    return ownScene && ownScene->isLoaded();
}

void GameObject::RefreshActivity() {
    if (!CanWake()) return;
    const auto self = shared_from_this();
    // Snapshots: callbacks may add, remove or reparent components and children.
    const auto components = components_;
    for (const auto& component : components) {
        // A callback of an earlier component may have removed this one or destroyed its owner's
        // hold on it.
        if (component->owner_ != this) continue;
        // Asked anew for each component, because a callback can switch the object off midway; the
        // remaining components then take the other branch and do not wake.
        if (activeInHierarchy()) {
            component->RunAwake();
            component->RefreshEnabledState();
        } else {
            component->RefreshEnabledState();
            // Comes after the refresh, so OnDisable runs while the component's routines still
            // exist.
            component->StopAllRoutines();
        }
    }
    const auto children = children_;
    for (const auto& child : children) {
        // A child that a callback moved elsewhere is skipped; SetParent has already refreshed it
        // in its new place.
        if (child->parent_ == this) child->RefreshActivity();
    }
}

void GameObject::TearDown() {
    if (IsDestroyed()) return;
    const auto self = shared_from_this();
    const auto components = components_;
    // Components go before children, and the object is marked destroyed last, so it still counts
    // as live during its own and its descendants' teardown callbacks. The parent's and scene's
    // lists are left as they are.
    for (const auto& component : components) component->RunDestroy();
    const auto children = children_;
    for (const auto& child : children) child->TearDown();
    MarkDestroyed();
    world_ = nullptr;
}

Component* GameObject::FindComponent(ComponentMatch match) const {
    // With several matches the one added first wins.
    for (const auto& component : components_) {
        if (match(*component)) return component.get();
    }
    return nullptr;
}

void GameObject::CollectInChildren(ComponentMatch match, bool includeInactive,
                                   std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy()) return;
    // Inactive objects prune their subtree: their children are inactive in the hierarchy too.
    struct Visitor {
        static void Visit(const GameObject& object, ComponentMatch match, bool includeInactive,
                          std::vector<Component*>& out) {
            // The starting object was checked against its whole hierarchy, and each level below is
            // reached only through active ones, so the object's own flag is enough here.
            if (!includeInactive && !object.activeSelf()) return;
            for (const auto& component : object.components_) {
                if (match(*component)) out.push_back(component.get());
            }
            for (const auto& child : object.children_) Visit(*child, match, includeInactive, out);
        }
    };
    Visitor::Visit(*this, match, includeInactive, out);
}

Component* GameObject::FindInParent(ComponentMatch match, bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        // An inactive object is passed over but the climb goes on: from a switched-off child, a
        // match on its active parent is still found.
        if (includeInactive || object->activeInHierarchy()) {
            if (Component* found = object->FindComponent(match)) return found;
        }
    }
    return nullptr;
}

}  // namespace platform
