#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"

namespace platform {

class Engine;
class Scene;

// A node of the scene tree: name, tag, layer, active flag, transform, ordered children, components.
// Roots are owned by their scene, children by their parent, components by their object.
//
// A live object belongs to a loaded scene of an engine; lifecycle calls run only for live objects.
// A detached object (CreateDetached, e.g. a template for Instantiate) belongs to no scene: its
// components never wake or update.
class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
    struct PrivateTag {};

public:
    GameObject(PrivateTag, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A template object outside every scene (use Engine::CreateGameObject for live objects).
    static std::shared_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    // Wakes / enables or disables the subtree's components as its activity changes; deactivation stops
    // the routines of every component in the subtree.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    std::shared_ptr<GameObject> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    std::shared_ptr<GameObject> GetChild(std::size_t index) const;
    // A descendant by name path relative to this object ("Child/Grandchild"), any activity.
    std::shared_ptr<GameObject> FindChild(std::string_view path) const;
    // Moves this object under `parent` (appended last), or to the roots of its scene (null parent).
    // worldPositionStays keeps the world position, rotation and scale. A live object cannot move
    // under a detached one, nor under its own descendant (both logged and refused).
    bool SetParent(const std::shared_ptr<GameObject>& parent, bool worldPositionStays = true);
    // Names from the root down, joined by '/'.
    std::string path() const;

    std::shared_ptr<Scene> scene() const { return scene_.lock(); }
    Engine* GetEngine() const { return engine_; }
    bool isLive() const { return engine_ != nullptr && !IsDestroyed(); }

    // Adds a new component; on a live active object it wakes (and enables) at once.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    // Attaches an existing component that belongs to no object yet (false when it already has one).
    bool AttachComponent(const std::shared_ptr<Component>& component);

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    template <typename T>
    std::shared_ptr<T> GetComponent() const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // Depth-first pre-order over this object and its descendants, this object first. Without
    // includeInactive, objects not active in the hierarchy (and so their subtrees) are skipped.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    // The nearest at or above this object.
    template <typename T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

    // Pre-order walk of this object and its descendants (any activity); stops when f answers false.
    template <typename F>
    bool Walk(F&& f) const;

private:
    friend class Engine;
    friend class Component;
    friend class SceneManager;
    friend class SceneLoader;

    // Engine side. Attach joins the subtree to a scene (components join the update order) without
    // waking it; RefreshActivity then wakes / enables / disables it to match its activity. A scene load
    // attaches every object before it wakes any.
    void Attach(Engine& engine, const std::shared_ptr<Scene>& scene);
    void MakeLive(Engine& engine, const std::shared_ptr<Scene>& scene);
    void SetSceneRecursive(const std::shared_ptr<Scene>& scene);
    void RefreshActivity();
    void TearDown();  // OnDisable / OnDestroy / routines, marks the subtree destroyed
    void RemoveComponent(const Component& component);
    void RemoveChild(const GameObject& child);
    bool IsAncestorOf(const GameObject& other) const;
    bool CanWake() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Transform transform_{*this};
    std::weak_ptr<GameObject> parent_;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::weak_ptr<Scene> scene_;
    Engine* engine_ = nullptr;  // set while live; the engine clears it on teardown
};

template <typename T, typename... Args>
std::shared_ptr<T> GameObject::AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    AttachComponent(component);
    return component;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> GameObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& component : components_) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(std::move(typed));
    }
    return found;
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
std::vector<std::shared_ptr<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    // Inactive objects prune their subtree: their children are inactive in the hierarchy too.
    struct Visitor {
        static void Visit(const GameObject& object, bool includeInactive, std::vector<std::shared_ptr<T>>& out) {
            if (!includeInactive && !object.activeSelf()) return;
            for (const auto& component : object.components()) {
                if (auto typed = std::dynamic_pointer_cast<T>(component)) out.push_back(std::move(typed));
            }
            for (const auto& child : object.children()) Visit(*child, includeInactive, out);
        }
    };
    Visitor::Visit(*this, includeInactive, found);
    return found;
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T>
std::shared_ptr<T> GameObject::GetComponentInParent(bool includeInactive) const {
    std::shared_ptr<const GameObject> holder;  // keeps each ancestor alive while it is looked at
    for (const GameObject* object = this; object != nullptr; object = holder.get()) {
        if (includeInactive || object->activeInHierarchy()) {
            if (auto found = object->GetComponent<T>()) return found;
        }
        holder = object->parent_.lock();
    }
    return nullptr;
}

// Component shortcuts to its object.
template <typename T>
std::shared_ptr<T> Component::GetComponent() const {
    const auto owner = gameObject();
    return owner ? owner->GetComponent<T>() : nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    const auto owner = gameObject();
    return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<std::shared_ptr<T>>{};
}

template <typename T>
std::shared_ptr<T> Component::GetComponentInChildren(bool includeInactive) const {
    const auto owner = gameObject();
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <typename T>
std::shared_ptr<T> Component::GetComponentInParent(bool includeInactive) const {
    const auto owner = gameObject();
    return owner ? owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace platform
