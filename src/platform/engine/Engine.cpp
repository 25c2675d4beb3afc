#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {

namespace {

template <typename T>
void Prune(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& weak) { return weak.expired(); });
}

// Listeners may add or remove listeners while notified: the call goes to a snapshot.
template <typename F>
void NotifyListeners(std::vector<std::weak_ptr<IApplicationListener>>& listeners, F&& notify) {
    const auto snapshot = listeners;
    for (const auto& weak : snapshot) {
        if (const auto listener = weak.lock()) notify(*listener);
    }
    Prune(listeners);
}

}  // namespace

Engine::Engine()
    : input_(std::make_unique<Input>()),
      tweens_(std::make_unique<tween::TweenManager>()),
      registry_(std::make_unique<ComponentRegistry>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      preferences_(std::make_shared<MemoryPreferences>()) {
    // The first hook of the Input phase, so every later hook and component reads this frame's input.
    AddFrameHook(FramePhase::Input, [this] { input_->Latch(); });
    // Likewise the first hook of the Tweens phase.
    AddFrameHook(FramePhase::Tweens, [this] { tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime()); });
}

void Engine::SetPreferences(std::shared_ptr<IPreferences> preferences) {
    if (!preferences) {
        Log::Error("Engine: a null preferences store was given; keeping the current one");
        return;
    }
    if (applicationContainer_) {
        Log::Warning("Engine: preferences store replaced after the application container was built; the container "
                     "keeps the earlier one");
    }
    preferences_ = std::move(preferences);
}

Engine::~Engine() {
    // Scenes first: their components' teardown may still reach the engine and the containers.
    scenes_->UnloadAll();
    routines_.StopAll();
    tweens_->Clear();
    graveyard_.clear();
    pendingDestroys_.clear();
    if (applicationContainer_) applicationContainer_->Dispose();
}

void Engine::Step(float deltaSeconds) { Step(deltaSeconds, deltaSeconds); }

void Engine::Step(float deltaSeconds, float realDeltaSeconds) {
    inFrame_ = true;
    clock_.Advance(deltaSeconds, realDeltaSeconds);
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::UiEvents);
    ForEachLiveEnabledComponent([this](Component& component) { CallStart(component); });
    ForEachLiveEnabledComponent([this](Component& component) { CallUpdate(component); });
    TickTickables();
    scenes_->AdvanceLoads();
    routines_.RunPass(RoutineScheduler::Pass::Routines);
    RunHooks(FramePhase::Tweens);
    ForEachLiveEnabledComponent([this](Component& component) { CallLateUpdate(component); });
    routines_.RunPass(RoutineScheduler::Pass::EndOfFrame);
    ProcessDestroys();
    inFrame_ = false;
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    const auto hooks = hooks_;
    for (const auto& hook : hooks) {
        if (hook.phase != phase || !hook.run) continue;
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Exception(std::string("Frame hook threw: ") + error.what());
        }
    }
}

void Engine::AddTickable(std::weak_ptr<ITickable> tickable) { tickables_.push_back(std::move(tickable)); }

void Engine::RemoveTickable(const ITickable* tickable) {
    std::erase_if(tickables_, [tickable](const std::weak_ptr<ITickable>& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == tickable;
    });
}

void Engine::TickTickables() {
    const auto tickables = tickables_;
    for (const auto& weak : tickables) {
        const auto tickable = weak.lock();
        if (!tickable) continue;
        try {
            tickable->Tick();
        } catch (const std::exception& error) {
            Log::Exception(std::string("Tickable threw: ") + error.what());
        }
    }
    Prune(tickables_);
}

template <typename F>
void Engine::ForEachLiveEnabledComponent(F&& f) {
    // Snapshot: components added during the pass join from the next pass on.
    const auto components = components_;
    for (const auto& weak : components) {
        const auto component = weak.lock();
        if (!component || !component->awake_ || !component->isActiveAndEnabled()) continue;
        f(*component);
    }
    std::erase_if(components_, [](const std::weak_ptr<Component>& weak) {
        const auto component = weak.lock();
        return !component || component->IsDestroyed();
    });
}

void Engine::CallStart(Component& component) { component.RunStart(); }

void Engine::CallUpdate(Component& component) {
    if (component.started_) component.CallGuarded("Update", &Component::Update);
}

void Engine::CallLateUpdate(Component& component) {
    if (component.started_) component.CallGuarded("LateUpdate", &Component::LateUpdate);
}

void Engine::RegisterComponent(const std::shared_ptr<Component>& component) {
    if (!component || component->registered_) return;
    component->registered_ = true;
    components_.push_back(component);
}

// --- application ---

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLiveEnabledComponent([paused](Component& component) { component.OnApplicationPause(paused); });
    NotifyListeners(listeners_, [paused](IApplicationListener& listener) { listener.OnApplicationPause(paused); });
}

void Engine::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    ForEachLiveEnabledComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
    NotifyListeners(listeners_, [focused](IApplicationListener& listener) { listener.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    ForEachLiveEnabledComponent([](Component& component) { component.OnApplicationQuit(); });
    NotifyListeners(listeners_, [](IApplicationListener& listener) { listener.OnApplicationQuit(); });
}

void Engine::AddApplicationListener(std::weak_ptr<IApplicationListener> listener) {
    listeners_.push_back(std::move(listener));
}

void Engine::RemoveApplicationListener(const IApplicationListener* listener) {
    std::erase_if(listeners_, [listener](const std::weak_ptr<IApplicationListener>& weak) {
        const auto locked = weak.lock();
        return !locked || locked.get() == listener;
    });
}

// --- objects ---

std::shared_ptr<GameObject> Engine::CreateGameObject(std::string name, const std::shared_ptr<GameObject>& parent) {
    auto object = GameObject::CreateDetached(std::move(name));
    if (parent) object->SetParent(parent, false);
    else AddLiveRoot(object);
    return object;
}

void Engine::AddLiveRoot(const std::shared_ptr<GameObject>& object) {
    const auto active = scenes_->GetActiveScene();
    const auto& scene = active ? active : scenes_->survivorScene();
    scene->AddRoot(object);
    object->MakeLive(*this, scene);
}

namespace {

std::shared_ptr<GameObject> CopyTree(const GameObject& original, ObjectRemap& remap,
                                     std::vector<std::shared_ptr<Component>>& copies) {
    auto copy = GameObject::CreateDetached(original.name());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    copy->transform().CopyLocalFrom(original.transform());
    remap.Add(&original, copy);
    for (const auto& component : original.components()) {
        auto cloned = component->Clone();
        if (!cloned) continue;
        remap.Add(component.get(), cloned);
        copy->AttachComponent(cloned);
        copies.push_back(std::move(cloned));
    }
    for (const auto& child : original.children()) {
        auto childCopy = CopyTree(*child, remap, copies);
        childCopy->SetParent(copy, false);
    }
    return copy;
}

}  // namespace

std::shared_ptr<GameObject> Engine::Instantiate(const GameObject& original, const std::shared_ptr<GameObject>& parent,
                                                const ComponentCallback& inject) {
    ObjectRemap remap;
    return InstantiateTree(original, parent, inject, remap);
}

std::shared_ptr<Component> Engine::InstantiateComponent(const Component& original,
                                                        const std::shared_ptr<GameObject>& parent,
                                                        const ComponentCallback& inject) {
    const auto owner = original.gameObject();
    if (!owner) return nullptr;
    ObjectRemap remap;
    InstantiateTree(*owner, parent, inject, remap);
    return std::dynamic_pointer_cast<Component>(remap.Find(&original));
}

std::shared_ptr<GameObject> Engine::InstantiateTree(const GameObject& original, const std::shared_ptr<GameObject>& parent,
                                                    const ComponentCallback& inject, ObjectRemap& remap) {
    std::vector<std::shared_ptr<Component>> copies;
    auto copy = CopyTree(original, remap, copies);
    copy->SetName(original.name() + "(Clone)");
    for (const auto& component : copies) component->RemapReferences(remap);
    // The copy is still detached: injection happens before anything wakes.
    if (inject) {
        for (const auto& component : copies) inject(*component);
    }
    if (parent) copy->SetParent(parent, false);
    else AddLiveRoot(copy);
    return copy;
}

void Engine::Destroy(GameObject& object) { pendingDestroys_.push_back(object.weak_from_this()); }

void Engine::Destroy(Component& component) { pendingDestroys_.push_back(component.weak_from_this()); }

void Engine::KeepUntilEndOfFrame(std::shared_ptr<GameObject> object) { graveyard_.push_back(std::move(object)); }

void Engine::ProcessDestroys() {
    // Teardown callbacks may ask for more destroys: keep going until none are left.
    while (!pendingDestroys_.empty()) {
        const auto batch = std::exchange(pendingDestroys_, {});
        for (const auto& weak : batch) {
            const auto target = weak.lock();
            if (!target || target->IsDestroyed()) continue;
            if (const auto object = std::dynamic_pointer_cast<GameObject>(target)) {
                object->TearDown();
                if (const auto up = object->parent()) up->RemoveChild(*object);
                else if (const auto scene = object->scene()) scene->RemoveRoot(*object);
                graveyard_.push_back(object);
            } else if (const auto component = std::dynamic_pointer_cast<Component>(target)) {
                component->RunDestroy();
                if (const auto owner = component->gameObject()) owner->RemoveComponent(*component);
            }
        }
    }
    graveyard_.clear();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    auto root = object.shared_from_this();
    while (auto up = root->parent()) root = up;
    const auto survivors = scenes_->survivorScene();
    const auto current = root->scene();
    if (!root->isLive() || current == survivors) return;
    if (current) current->RemoveRoot(*root);
    survivors->AddRoot(root);
    root->SetSceneRecursive(survivors);
}

std::vector<std::shared_ptr<GameObject>> Engine::AllRootObjects() const {
    std::vector<std::shared_ptr<GameObject>> roots;
    const auto active = scenes_->GetActiveScene();
    auto append = [&roots](const std::shared_ptr<Scene>& scene) {
        if (scene) roots.insert(roots.end(), scene->rootObjects().begin(), scene->rootObjects().end());
    };
    append(active);
    for (const auto& scene : scenes_->loadedScenes()) {
        if (scene != active) append(scene);
    }
    append(scenes_->survivorScene());
    return roots;
}

namespace {

std::shared_ptr<GameObject> FindActiveByName(const std::shared_ptr<GameObject>& object, std::string_view name) {
    if (!object->activeSelf()) return nullptr;
    if (object->name() == name) return object;
    for (const auto& child : object->children()) {
        if (auto found = FindActiveByName(child, name)) return found;
    }
    return nullptr;
}

template <typename F>
void ForEachActive(const std::shared_ptr<GameObject>& object, F& f) {
    if (!object->activeSelf()) return;
    f(object);
    for (const auto& child : object->children()) ForEachActive(child, f);
}

}  // namespace

std::shared_ptr<GameObject> Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (const auto& root : AllRootObjects()) {
            if (auto found = FindActiveByName(root, nameOrPath)) return found;
        }
        return nullptr;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    const auto rootName = nameOrPath.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    for (const auto& root : AllRootObjects()) {
        if (root->name() != rootName) continue;
        auto found = rest.empty() ? root : root->FindChild(rest);
        if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

std::shared_ptr<GameObject> Engine::FindWithTag(std::string_view tag) const {
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<std::shared_ptr<GameObject>> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<std::shared_ptr<GameObject>> found;
    auto collect = [&](const std::shared_ptr<GameObject>& object) {
        if (object->CompareTag(tag)) found.push_back(object);
    };
    for (const auto& root : AllRootObjects()) ForEachActive(root, collect);
    return found;
}

}  // namespace platform
