#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Object.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Transform.h"

namespace platform {

class Scene;
class World;

// A node of the scene tree: name, tag, layer, active flag, transform, ordered children, components.
// Roots are owned by their scene, children by their parent, components by their object; nothing else owns
// them. Queries answer Ref<T>, which reads as none once the target is destroyed.
//
// A live object belongs to a loaded scene of a world; lifecycle calls run only for live objects.
// A detached object (CreateDetached, e.g. a template for Instantiate) belongs to no scene and is owned by
// whoever made it: its components never wake or update.
class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
    struct PrivateTag {};

  public:
    GameObject(PrivateTag, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A template object outside every scene, owned by the caller (World::CreateGameObject makes live ones).
    static std::shared_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active (kept up to date as flags and parents change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Wakes / enables or disables the subtree's components as its activity changes; deactivation stops
    // the routines of every component in the subtree.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Ref<GameObject> parent() const;
    std::vector<Ref<GameObject>> children() const;
    std::size_t childCount() const { return children_.size(); }
    Ref<GameObject> GetChild(std::size_t index) const;
    // A descendant by name path relative to this object ("Child/Grandchild"), any activity.
    Ref<GameObject> FindChild(std::string_view path) const;
    // Moves this object under `parent` (appended last), or to the roots of its scene (null parent).
    // worldPositionStays keeps the world position, rotation and scale. A live object cannot move
    // under a detached or destroyed one, nor under its own descendant, and a destroyed object does not
    // move at all (logged and refused).
    bool SetParent(GameObject* parent, bool worldPositionStays = true);
    bool SetParent(const Ref<GameObject>& parent, bool worldPositionStays = true);
    // Names from the root down, joined by '/'.
    std::string path() const;

    std::shared_ptr<Scene> scene() const { return scene_.lock(); }
    World* GetWorld() const { return world_; }
    bool isLive() const { return world_ != nullptr && !IsDestroyed(); }

    // Adds a new component; on a live active object it wakes (and enables) at once. None on a destroyed
    // object, which takes no component.
    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args);
    // Takes an existing component that belongs to no object yet (false when it already has one, or when
    // this object is destroyed).
    bool AttachComponent(std::shared_ptr<Component> component);

    std::vector<Ref<Component>> components() const;
    std::size_t componentCount() const { return components_.size(); }
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    // Depth-first pre-order over this object and its descendants, this object first. Without
    // includeInactive, objects not active in the hierarchy (and so their subtrees) are skipped.
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    // The nearest at or above this object.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Pre-order walk of this object and its descendants (any activity); stops when f answers false.
    template <typename F>
    bool Walk(F&& f) const;
    // Each direct child, then each component, as plain references and without copying a list: for walks
    // run every frame. `f` must not add or remove children or components.
    template <typename F>
    void ForEachChild(F&& f) const {
        for (const auto& child : children_) f(*child);
    }
    template <typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& component : components_) f(*component);
    }

  private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class SceneLoader;

    // World side. Attach joins the subtree to a scene (components join the update order) without
    // waking it; RefreshActivity then wakes / enables / disables it to match its activity. A scene load
    // attaches every object before it wakes any.
    void Attach(World& world, const std::shared_ptr<Scene>& scene);
    void MakeLive(World& world, const std::shared_ptr<Scene>& scene);
    void SetSceneRecursive(const std::shared_ptr<Scene>& scene);
    void RefreshActivity();
    void UpdateActiveInHierarchy();
    void TearDown();  // OnDisable / OnDestroy / routines, marks the subtree destroyed
    void RemoveComponent(const Component& component);
    void RemoveChild(const GameObject& child);
    bool IsAncestorOf(const GameObject& other) const;
    bool CanWake() const;

    // The shared core of the typed queries.
    Component* FindComponent(ComponentMatch match) const;
    void CollectInChildren(ComponentMatch match, bool includeInactive, std::vector<Component*>& out) const;
    Component* FindInParent(ComponentMatch match, bool includeInactive) const;
    template <typename T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Component*>& found);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;  // the parent owns this object; it clears the pointer when it goes
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::weak_ptr<Scene> scene_;
    World* world_ = nullptr;  // set while live; cleared on teardown
};

template <typename T, typename... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Ref<T> added(component);
    if (!AttachComponent(std::move(component))) return {};
    return added;
}

template <typename T>
std::vector<Ref<T>> GameObject::RefsTo(const std::vector<Component*>& found) {
    std::vector<Ref<T>> refs;
    refs.reserve(found.size());
    for (Component* component : found) refs.push_back(RefTo<T>(*component));
    return refs;
}

template <typename T>
Ref<T> GameObject::GetComponent() const {
    Component* found = FindComponent(&IsComponentOf<T>);
    return found ? RefTo<T>(*found) : Ref<T>();
}

template <typename T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Component*> found;
    for (const auto& component : components_) {
        if (IsComponentOf<T>(*component)) found.push_back(component.get());
    }
    return RefsTo<T>(found);
}

template <typename F>
bool GameObject::Walk(F&& f) const {
    if (!f(*this)) return false;
    for (const auto& child : children_) {
        if (!child->Walk(f)) return false;
    }
    return true;
}

template <typename T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(&IsComponentOf<T>, includeInactive, found);
    return RefsTo<T>(found);
}

template <typename T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildren(&IsComponentOf<T>, includeInactive, found);
    return found.empty() ? Ref<T>() : RefTo<T>(*found.front());
}

template <typename T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    Component* found = FindInParent(&IsComponentOf<T>, includeInactive);
    return found ? RefTo<T>(*found) : Ref<T>();
}

}  // namespace platform
