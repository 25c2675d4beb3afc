#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/BuildFlags.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FramePhase.h"
#include "platform/engine/IApplicationListener.h"
#include "platform/engine/Screen.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

class ITickable;
class DiContainer;
class Input;
class SceneManager;
class ComponentRegistry;
class IPreferences;
namespace tween {
class TweenManager;
}

// Called for every component of a new object tree before it wakes (e.g. the container's inject call).
using ComponentCallback = std::function<void(Component&)>;

// The engine stand-in: owns the frame loop, the clocks, the routines, the scenes and every live object.
// There is no global engine: components reach theirs through GetEngine().
//
// One frame (Step), always in this order:
//   1. clocks advance (frameCount, time, deltaTime, real time)
//   2. Input frame hooks (input latching), then UiEvents frame hooks (event systems)
//   3. Start of every live, enabled component not started yet; then Update of every live, enabled
//      component; both in registration order (the order components became live)
//   4. Tick of the container tickables, in registration order
//   5. background scene loads advance one step (a load that finishes builds its scene here)
//   6. routine pass: every routine whose wait is due resumes, in start order
//   7. Tweens frame hooks: the tween library's update first
//   8. LateUpdate of every live, enabled component
//   9. end-of-frame pass: routines waiting for the end of the frame resume
//  10. deferred destroys (Destroy calls of this frame, and of the destroys they cause); objects torn down
//      earlier in the frame (scene unloads) are released here as well
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frame loop and clocks ---
    // One frame with the same scaled-source and real delta, or with a separate real-time delta.
    void Step(float deltaSeconds);
    void Step(float deltaSeconds, float realDeltaSeconds);
    const Clock& clock() const { return clock_; }
    void SetTimeScale(float scale) { clock_.SetTimeScale(scale); }
    // The rate the application paces its frames to (-1: as fast as it can). Tests ignore it.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    bool isInFrame() const { return inFrame_; }
    // Keyboard, mouse and touch, latched by the first Input frame hook of every frame.
    Input& input() { return *input_; }
    const Input& input() const { return *input_; }

    // The device screen: size, safe area, dpi, sorting layers. Tests and the window front end set it.
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    // The tween library, updated in the Tweens phase with this frame's scaled and real deltas.
    tween::TweenManager& tweens() { return *tweens_; }

    // Hooks run at a fixed point of every frame, in the order added. Returns an id for RemoveFrameHook.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // Container tickables: ticked after the component updates, in registration order; expired ones drop out.
    void AddTickable(std::weak_ptr<ITickable> tickable);
    void RemoveTickable(const ITickable* tickable);

    // --- application ---
    BuildFlags& build() { return build_; }
    const BuildFlags& build() const { return build_; }
    // Each call notifies the live, enabled components (registration order), then the listeners.
    // Pause and focus notify only on a change of the flag.
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    void SetFocus(bool focused);
    bool isFocused() const { return focused_; }
    // Notifies once; the application ends its loop when isQuitting reads true.
    void Quit();
    bool isQuitting() const { return quitting_; }
    void AddApplicationListener(std::weak_ptr<IApplicationListener> listener);
    void RemoveApplicationListener(const IApplicationListener* listener);

    // --- device storage ---
    // The persistent data folder, where saves and preferences live; empty until the application sets it.
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    void SetPersistentDataPath(std::filesystem::path path) { persistentDataPath_ = std::move(path); }
    // The device's preferences store, bound as IPreferences into the application container when that is
    // built. In memory unless the application gives a persistent one before loading the first scene.
    const std::shared_ptr<IPreferences>& preferences() const { return preferences_; }
    void SetPreferences(std::shared_ptr<IPreferences> preferences);

    // --- objects ---
    // A new live object: a root of the active scene, or a child of the given parent.
    std::shared_ptr<GameObject> CreateGameObject(std::string name, const std::shared_ptr<GameObject>& parent = nullptr);
    // Deep copy of a template tree (live or detached): names, tags, layers, active flags, local transforms,
    // cloned components (references into the template tree are remapped onto the copy). The root is named
    // template name + "(Clone)". The copy is live, under the parent or a root of the active scene;
    // `inject` sees every component before the first Awake. A detached parent gives a detached copy.
    std::shared_ptr<GameObject> Instantiate(const GameObject& original, const std::shared_ptr<GameObject>& parent = nullptr,
                                            const ComponentCallback& inject = {});
    // The component of the copy that corresponds to `original` (null when it could not be cloned).
    template <typename T>
    std::shared_ptr<T> Instantiate(const T& original, const std::shared_ptr<GameObject>& parent = nullptr,
                                   const ComponentCallback& inject = {});
    std::shared_ptr<Component> InstantiateComponent(const Component& original,
                                                    const std::shared_ptr<GameObject>& parent = nullptr,
                                                    const ComponentCallback& inject = {});
    // Deferred to the end of the frame (step 10): until then the object stays fully usable.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Moves the object's root to the scene that survives single-mode loads.
    void DontDestroyOnLoad(GameObject& object);

    // Searches over the loaded scenes (active scene first, then load order, survivors last), depth-first.
    // Find takes a name, or a path "Root/Child/Leaf" when it holds '/'; only active objects are found.
    std::shared_ptr<GameObject> Find(std::string_view nameOrPath) const;
    std::shared_ptr<GameObject> FindWithTag(std::string_view tag) const;
    std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag) const;
    template <typename T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const;
    // Every root of every loaded scene, in the search order above.
    std::vector<std::shared_ptr<GameObject>> AllRootObjects() const;

    // --- scenes and containers ---
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    ComponentRegistry& componentRegistry() { return *registry_; }
    // The application-wide container (built from the boot scene's "projectContext"), parent of every
    // scene container. Null until built or set. A container set here must outlive the loaded scenes'
    // containers; whoever sets one registers it with AddTickable.
    const std::shared_ptr<DiContainer>& applicationContainer() const { return applicationContainer_; }
    void SetApplicationContainer(std::shared_ptr<DiContainer> container) { applicationContainer_ = std::move(container); }

    // --- used by the object model and the scene loader ---
    RoutineScheduler& routines() { return routines_; }
    // A component became live (its object is in a loaded scene): it joins the update order.
    void RegisterComponent(const std::shared_ptr<Component>& component);
    // Keeps torn-down objects' memory until the end of the frame, so code still running on them is safe.
    void KeepUntilEndOfFrame(std::shared_ptr<GameObject> object);

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> run;
    };

    void RunHooks(FramePhase phase);
    // A root of the active scene, or of the survivor scene while no scene is active.
    void AddLiveRoot(const std::shared_ptr<GameObject>& object);
    std::shared_ptr<GameObject> InstantiateTree(const GameObject& original, const std::shared_ptr<GameObject>& parent,
                                                const ComponentCallback& inject, ObjectRemap& remap);
    void CallStart(Component& component);
    void CallUpdate(Component& component);
    void CallLateUpdate(Component& component);
    void TickTickables();
    void ProcessDestroys();
    template <typename F>
    void ForEachLiveEnabledComponent(F&& f);

    Clock clock_;
    RoutineScheduler routines_{clock_};
    std::unique_ptr<Input> input_;
    Screen screen_;
    std::unique_ptr<tween::TweenManager> tweens_;
    BuildFlags build_;
    int targetFrameRate_ = -1;
    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
    int nextHookId_ = 1;
    std::vector<Hook> hooks_;
    std::vector<std::weak_ptr<ITickable>> tickables_;
    std::vector<std::weak_ptr<IApplicationListener>> listeners_;
    std::vector<std::weak_ptr<Component>> components_;
    std::vector<std::weak_ptr<Object>> pendingDestroys_;
    std::vector<std::shared_ptr<GameObject>> graveyard_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<SceneManager> scenes_;
    std::shared_ptr<DiContainer> applicationContainer_;
    std::filesystem::path persistentDataPath_;
    std::shared_ptr<IPreferences> preferences_;
};

template <typename T>
std::shared_ptr<T> Engine::Instantiate(const T& original, const std::shared_ptr<GameObject>& parent,
                                       const ComponentCallback& inject) {
    return std::dynamic_pointer_cast<T>(InstantiateComponent(original, parent, inject));
}

template <typename T>
std::shared_ptr<T> Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : AllRootObjects()) {
        if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace platform
