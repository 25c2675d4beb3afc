#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Scene.h"
#include "platform/reactive/Signal.h"

namespace platform {

class ApplicationState;
class Clock;
class GestureRecognizer;
class IFrameHooks;
class Input;
class ObjectRemap;
class RoutineScheduler;
class SceneManager;
struct Screen;
namespace audio {
class AudioLibrary;
}
namespace tween {
class TweenManager;
}

// The engine services lent to the components of one world, which are often made without a container (from
// templates at runtime, or in tests). None is owned; each is null in a world that runs without an engine.
struct WorldServices {
    Screen* screen = nullptr;
    Input* input = nullptr;
    GestureRecognizer* gestures = nullptr;
    tween::TweenManager* tweens = nullptr;
    IFrameHooks* frameHooks = nullptr;
    SceneManager* scenes = nullptr;
    ApplicationState* application = nullptr;
    // The audio library is read from the assets at its first use.
    std::function<audio::AudioLibrary&()> audio;
};

// Called for every component of a new object tree before it wakes (e.g. the container's inject call).
using ComponentCallback = std::function<void(Component&)>;

// Every live scene object of one engine: the loaded scenes and their trees, the order components run in,
// the searches and the deferred destroys. The engine drives its passes; components reach it through
// GetWorld(), and through it the frame clock and the few engine services they read (WorldServices).
//
// At start an empty, unnamed scene is loaded and active, so objects can exist before the first load; the
// survivors' scene holds the objects that outlive single-mode loads.
class World {
  public:
    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    // A new live object: a root of the active scene, or a child of the given parent.
    Ref<GameObject> CreateGameObject(std::string name, const Ref<GameObject>& parent = {});
    // Deep copy of a template tree (live or detached): names, tags, layers, active flags, local transforms,
    // cloned components (references into the template tree are remapped onto the copy). The root is named
    // template name + "(Clone)". The copy is live, under the parent or a root of the active scene;
    // `inject` sees every component before the first Awake. A detached parent gives a detached copy.
    Ref<GameObject> Instantiate(const GameObject& original, const Ref<GameObject>& parent = {},
                                const ComponentCallback& inject = {});
    // The component of the copy that corresponds to `original` (none when it could not be cloned).
    template <typename T>
    Ref<T> Instantiate(const T& original, const Ref<GameObject>& parent = {},
                       const ComponentCallback& inject = {});
    Ref<Component> InstantiateComponent(const Component& original, const Ref<GameObject>& parent = {},
                                        const ComponentCallback& inject = {});
    // Deferred to the end of the frame: until then the object stays fully usable.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Moves the object's root to the scene that survives single-mode loads.
    void DontDestroyOnLoad(GameObject& object);

    // --- search ---
    // Over the loaded scenes (active scene first, then load order, survivors last), depth-first.
    // Find takes a name, or a path "Root/Child/Leaf" when it holds '/'; only active objects are found.
    Ref<GameObject> Find(std::string_view nameOrPath) const;
    Ref<GameObject> FindWithTag(std::string_view tag) const;
    std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    Ref<T> FindObjectOfType(bool includeInactive = false) const;
    // Every component of type T in the loaded scenes, in the search order above; inactive objects only when
    // asked for.
    template <typename T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const;
    // Every root of every loaded scene, in the search order above.
    std::vector<Ref<GameObject>> AllRootObjects() const;

    // --- scenes ---
    const std::shared_ptr<Scene>& activeScene() const { return active_; }
    // False when the scene is not loaded.
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    // Loaded scenes in load order (the survivors' scene is not among them).
    const std::vector<std::shared_ptr<Scene>>& loadedScenes() const { return loaded_; }
    const std::shared_ptr<Scene>& survivorScene() const { return survivors_; }
    // Scene manager side: a scene joins the loaded ones; leaves them (the first remaining one becomes
    // active if it was); its objects are torn down, their memory kept to the end of the frame.
    void AddScene(std::shared_ptr<Scene> scene, bool makeActive);
    void RemoveScene(const std::shared_ptr<Scene>& scene);
    void TearDownScene(Scene& scene);

    // --- frame passes, in the engine's order ---
    // Start of every running component not started yet, then Update, then LateUpdate of every running
    // one; all in the order components became live. Components that become live during a pass join from
    // the next pass on.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Calls f for every running component (live, enabled, active and woken), in the same order.
    template <typename F>
    void ForEachRunningComponent(F&& f);
    // Destroy requests of this frame (and those their teardown makes), then frees what was kept to the
    // end of the frame.
    void ProcessDestroys();

    // --- object model side ---
    RoutineScheduler& routines() { return routines_; }
    // The services lent by the engine that drives this world, once, when it is built; the world only hands
    // them to its components.
    void LendServices(WorldServices services) { services_ = std::move(services); }
    // The clock the routines wait on: this world's frame times.
    const Clock& clock() const;
    Screen* screen() const { return services_.screen; }
    Input* input() const { return services_.input; }
    GestureRecognizer* gestures() const { return services_.gestures; }
    tween::TweenManager* tweens() const { return services_.tweens; }
    IFrameHooks* frameHooks() const { return services_.frameHooks; }
    SceneManager* scenes() const { return services_.scenes; }
    ApplicationState* application() const { return services_.application; }
    audio::AudioLibrary* audio() const { return services_.audio ? &services_.audio() : nullptr; }
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void ComponentStarted() { --unstarted_; }
    // Moves on whenever a component joins or leaves, an object moves, or the loaded scenes change: caches
    // of components in scene order are rebuilt when it differs.
    [[nodiscard]] std::uint64_t structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }
    // Raised when a component is registered (fully built, before it wakes) and when it leaves the world
    // (possibly from its destructor: only its address may be used then).
    Signal<Component&>& componentJoined() { return componentJoined_; }
    Signal<Component&>& componentLeft() { return componentLeft_; }
    // A component not started yet became running: the next start pass has work.
    void StartPending() { startPending_ = true; }
    void KeepUntilEndOfFrame(std::shared_ptr<GameObject> object) { graveyard_.push_back(std::move(object)); }

  private:
    // A root of the active scene, or of the survivor scene while no scene is active.
    void AddLiveRoot(const std::shared_ptr<GameObject>& object);
    std::shared_ptr<GameObject> InstantiateTree(const GameObject& original, GameObject* parent,
                                                const ComponentCallback& inject, ObjectRemap& remap);
    // Drops the slots left by components that left the update order (never during a pass).
    void Compact();
    template <typename F>
    void ForEachRunning(F&& f);
    // Update or LateUpdate over one of the per-frame lists; a component whose call reached the default
    // leaves that list.
    template <typename Call, typename Noted>
    void RunPhase(std::vector<Component*>& list, Call call, Noted noted);

    RoutineScheduler& routines_;
    WorldServices services_;
    // Before the scenes, so they outlive the teardown of every component.
    Signal<Component&> componentJoined_{"Component joined handler"};
    Signal<Component&> componentLeft_{"Component left handler"};
    std::vector<std::shared_ptr<Scene>> loaded_;
    std::shared_ptr<Scene> active_;
    std::shared_ptr<Scene> survivors_;
    // Update order. A component's slot goes null when it leaves; the list is compacted between frames.
    std::vector<Component*> components_;
    // The part of the order that Update and LateUpdate still reach, in the same order.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::size_t holes_ = 0;
    std::size_t unstarted_ = 0;  // registered components not started yet
    // A component joined or became running since the last start pass; without one that pass finds nothing.
    bool startPending_ = false;
    int passDepth_ = 0;  // passes under way (a callback may start another, e.g. a pause)
    std::uint64_t structureVersion_ = 0;
    std::vector<std::weak_ptr<Object>> pendingDestroys_;
    std::vector<std::shared_ptr<GameObject>> graveyard_;
};

template <typename F>
void World::ForEachRunning(F&& f) {
    // By index over the list as it stood when the pass began: components registered meanwhile are appended
    // past `count`, and those that leave only empty their slot.
    ++passDepth_;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component && component->isRunning()) f(*component);
    }
    --passDepth_;
}

template <typename F>
void World::ForEachRunningComponent(F&& f) {
    ForEachRunning(std::forward<F>(f));
}

template <typename T>
Ref<T> World::Instantiate(const T& original, const Ref<GameObject>& parent, const ComponentCallback& inject) {
    const auto copy = InstantiateComponent(original, parent, inject);
    const auto component = copy.Get();
    return component ? RefTo<T>(*component) : Ref<T>();
}

template <typename T>
Ref<T> World::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : AllRootObjects()) {
        if (const auto object = root.Get()) {
            if (auto found = object->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return {};
}

template <typename T>
std::vector<Ref<T>> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<Ref<T>> found;
    for (const auto& root : AllRootObjects()) {
        if (const auto object = root.Get()) {
            for (auto& component : object->GetComponentsInChildren<T>(includeInactive))
                found.push_back(std::move(component));
        }
    }
    return found;
}

}  // namespace platform
