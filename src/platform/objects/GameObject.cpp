#include "platform/objects/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scenes/Scene.h"

namespace platform {

GameObject::GameObject(PrivateTag, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_shared<GameObject>(PrivateTag{}, std::move(name));
}

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    const auto up = parent_.lock();
    return !up || up->activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

std::shared_ptr<GameObject> GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

std::shared_ptr<GameObject> GameObject::FindChild(std::string_view path) const {
    std::shared_ptr<const GameObject> current = shared_from_this();
    std::shared_ptr<GameObject> found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        found = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == segment) {
                found = child;
                break;
            }
        }
        if (!found) return nullptr;
        current = found;
    }
    return found;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (auto up = other.parent_.lock(); up; up = up->parent_.lock()) {
        if (up.get() == this) return true;
    }
    return false;
}

bool GameObject::SetParent(const std::shared_ptr<GameObject>& newParent, bool worldPositionStays) {
    const auto self = shared_from_this();
    const auto oldParent = parent_.lock();
    if (newParent == oldParent) return true;
    if (newParent) {
        if (newParent.get() == this || IsAncestorOf(*newParent)) {
            Log::Error("#Objects# Cannot move '" + name_ + "' under itself or one of its descendants");
            return false;
        }
        if (newParent->IsDestroyed() || (isLive() && !newParent->isLive())) {
            Log::Error("#Objects# Cannot move '" + name_ + "' under '" + newParent->name_ +
                       "': the new parent is destroyed or outside every scene");
            return false;
        }
    }
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    if (oldParent) oldParent->RemoveChild(*this);
    else if (const auto oldScene = scene_.lock()) oldScene->RemoveRoot(*this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(self);
    else if (const auto ownScene = scene_.lock(); ownScene && isLive()) ownScene->AddRoot(self);

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::One();
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform_.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    }

    if (newParent && newParent->isLive()) {
        const auto newScene = newParent->scene();
        if (!isLive()) Attach(*newParent->engine_, newScene);
        else if (newScene != scene_.lock()) SetSceneRecursive(newScene);
    }
    RefreshActivity();
    return true;
}

std::string GameObject::path() const {
    std::string text = name_;
    for (auto up = parent_.lock(); up; up = up->parent_.lock()) text = up->name_ + "/" + text;
    return text;
}

bool GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    if (!component) return false;
    if (!component->gameObject_.expired()) {
        Log::Error("#Objects# Component " + component->TypeName() + " already belongs to an object; not added to '" +
                   name_ + "'");
        return false;
    }
    component->gameObject_ = weak_from_this();
    components_.push_back(component);
    if (isLive()) {
        engine_->RegisterComponent(component);
        if (CanWake() && activeInHierarchy()) {
            component->RunAwake();
            component->RefreshEnabledState();
        }
    }
    return true;
}

void GameObject::RemoveComponent(const Component& component) {
    std::erase_if(components_, [&](const auto& own) { return own.get() == &component; });
}

void GameObject::RemoveChild(const GameObject& child) {
    std::erase_if(children_, [&](const auto& own) { return own.get() == &child; });
}

void GameObject::Attach(Engine& engine, const std::shared_ptr<Scene>& scene) {
    engine_ = &engine;
    scene_ = scene;
    const auto components = components_;
    for (const auto& component : components) engine.RegisterComponent(component);
    const auto children = children_;
    for (const auto& child : children) child->Attach(engine, scene);
}

void GameObject::MakeLive(Engine& engine, const std::shared_ptr<Scene>& scene) {
    Attach(engine, scene);
    RefreshActivity();
}

void GameObject::SetSceneRecursive(const std::shared_ptr<Scene>& scene) {
    scene_ = scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

bool GameObject::CanWake() const {
    if (!isLive()) return false;
    const auto ownScene = scene_.lock();
    return ownScene && ownScene->isLoaded();
}

void GameObject::RefreshActivity() {
    if (!CanWake()) return;
    const auto self = shared_from_this();
    // Snapshots: callbacks may add, remove or reparent components and children.
    const auto components = components_;
    for (const auto& component : components) {
        if (component->gameObject().get() != this) continue;
        if (activeInHierarchy()) {
            component->RunAwake();
            component->RefreshEnabledState();
        } else {
            component->RefreshEnabledState();
            component->StopAllRoutines();
        }
    }
    const auto children = children_;
    for (const auto& child : children) {
        if (child->parent_.lock() == self) child->RefreshActivity();
    }
}

void GameObject::TearDown() {
    if (IsDestroyed()) return;
    const auto self = shared_from_this();
    const auto components = components_;
    for (const auto& component : components) component->RunDestroy();
    const auto children = children_;
    for (const auto& child : children) child->TearDown();
    MarkDestroyed();
    engine_ = nullptr;
}

}  // namespace platform
