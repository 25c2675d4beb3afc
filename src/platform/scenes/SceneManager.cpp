/*
 * Keeps the list of registered scene names and carries out loading and unloading, at once or
 * spread over frames. Immediate and background loads both end in Load, which reads the file,
 * unloads the old scenes in single mode and lets SceneLoader fill the new one. Background requests
 * wait in two queues that AdvanceLoads works through, unloads first, and it has to be called
 * regularly for them to progress. The scenes themselves are held by the World; this class adds the
 * handling of their containers and a cache of object templates.
 */
#include "platform/scenes/SceneManager.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/di/TickableList.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

// The name "Town" becomes "scenes/Town.json".
std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

// Progress reported after each frame of a background load; the step after the last one builds the scene.
constexpr float kLoadProgress[] = {0.5f, 0.9f};
// Two progress values plus the building step make 3.
constexpr int kLoadSteps = static_cast<int>(std::size(kLoadProgress)) + 1;

}  // namespace

// World, clock and tickables are held by reference and must outlive the manager; the component
// registry is its own.
SceneManager::SceneManager(World& world, const Clock& clock, TickableList& tickables)
    : world_(world), clock_(clock), tickables_(tickables), registry_(std::make_unique<ComponentRegistry>()) {}

SceneManager::~SceneManager() = default;

// A build index is the position in the registration list: the first name gets 0, the next 1.
// Registering a name again returns its existing index.
int SceneManager::RegisterScene(std::string name) {
    const int existing = GetBuildIndex(name);
    if (existing >= 0) return existing;
    sceneNames_.push_back(std::move(name));
    return static_cast<int>(sceneNames_.size()) - 1;
}

int SceneManager::GetBuildIndex(std::string_view name) const {
    const auto it = std::find(sceneNames_.begin(), sceneNames_.end(), name);
    return it == sceneNames_.end() ? -1 : static_cast<int>(it - sceneNames_.begin());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) const {
    // An empty text means "no such index", and the overloads taking an index rely on that to
    // report it.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneNames_.size())) return {};
    return sceneNames_[static_cast<std::size_t>(buildIndex)];
}

// Checks registration and the presence of the file, not its content. Load checks the file again,
// since a background load reads it some frames later.
bool SceneManager::CanLoad(std::string_view name) const {
    if (GetBuildIndex(name) < 0) {
        Log::Error("#Scene# Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been registered");
        return false;
    }
    if (!Resources::Exists(ScenePath(name))) {
        Log::Error("#Scene# Scene '" + std::string(name) + "' couldn't be loaded: no file " +
                   ScenePath(name));
        return false;
    }
    return true;
}

std::shared_ptr<Scene> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!CanLoad(name)) return nullptr;
    return Load(std::string(name), mode);
}

std::shared_ptr<Scene> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("#Scene# No scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadScene(name, mode);
}

// Never returns null: a request that cannot start comes back as an operation that has already
// failed.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!CanLoad(name)) {
        operation->Fail();
        return operation;
    }
    pending_.push_back({std::string(name), mode, operation, 0, clock_.frameCount()});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const auto name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("#Scene# No scene with build index " + std::to_string(buildIndex));
        auto operation = std::make_shared<AsyncOperation>();
        operation->Fail();
        return operation;
    }
    return LoadSceneAsync(name, mode);
}

// Moves each waiting load on by one step. With one call per frame, a load requested in frame 10
// reports 0.5 in frame 11 and 0.9 in frame 12, and builds its scene in frame 13.
void SceneManager::AdvanceLoads() {
    AdvanceUnloads();
    // Loads that finish build their scene, whose wake-up code may start further loads: work on a copy.
    const auto pending = pending_;
    for (const auto& load : pending) {
        // A request made earlier in the current frame waits, so its caller sees the operation
        // unfinished for at least that frame.
        if (clock_.frameCount() <= load.requestFrame) continue;
        // The step count lives in the real queue, not in the copy, and entries may have gone
        // since. The operation pointer is unique to each request, so it identifies the entry even
        // when one scene is requested twice.
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const PendingLoad& entry) { return entry.operation == load.operation; });
        if (it == pending_.end()) continue;
        const int step = ++it->steps;
        if (step < kLoadSteps) {
            load.operation->SetProgress(kLoadProgress[step - 1]);
            continue;
        }
        // Erased before Load, which can run code that adds to pending_ and would invalidate the
        // iterator.
        pending_.erase(it);
        if (Load(load.name, load.mode))
            load.operation->Finish();
        else
            load.operation->Fail();
    }
}

std::shared_ptr<Scene> SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    const auto path = ScenePath(name);
    // The text is read before anything is unloaded, so a missing file leaves the current scenes as
    // they were. Invalid JSON does not stop the load: in single mode the old scenes still go and
    // an empty one replaces them.
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("#Scene# Scene '" + name + "' couldn't be loaded: no file " + path);
        return nullptr;
    }
    std::string error;
    auto parsed = JsonText::Parse(*text, &error);
    if (!parsed) {
        Log::Error("#Scene# Scene file " + path + " is not valid JSON (" + error +
                   "); the scene loads empty");
        parsed = SceneLoader::Json::object();
    }
    const SceneLoader::Json& file = *parsed;
    if (mode == LoadSceneMode::Single) {
        // A copy, because Unload takes scenes out of the world's list during the loop.
        const auto old = world_.loadedScenes();
        for (const auto& scene : old) Unload(scene);
    }
    auto scene = std::make_shared<Scene>(name, GetBuildIndex(name), path);
    // Objects created while the new scene wakes belong to it.
    world_.AddScene(scene, mode == LoadSceneMode::Single);
    SceneLoader::Populate(*this, scene, file);
    return scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
    const auto scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is not loaded");
        return false;
    }
    if (world_.loadedScenes().size() == 1) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is the only loaded scene");
        return false;
    }
    Unload(scene);
    return true;
}

// The request is refused if the scene is not loaded, is already queued for unloading or is the
// only one loaded. The queue holds the scene weakly, so waiting does not keep it alive.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name,
                                                               UnloadSceneOptions options) {
    auto operation = std::make_shared<AsyncOperation>();
    const auto scene = GetSceneByName(name);
    const bool queued = std::any_of(pendingUnloads_.begin(), pendingUnloads_.end(),
                                    [&](const PendingUnload& entry) { return entry.scene.lock() == scene; });
    if (!scene || queued) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is not loaded");
        operation->Fail();
        return operation;
    }
    if (world_.loadedScenes().size() == 1) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is the only loaded scene");
        operation->Fail();
        return operation;
    }
    pendingUnloads_.push_back({scene, options, operation, 0, clock_.frameCount()});
    return operation;
}

void SceneManager::AdvanceUnloads() {
    // Teardown code may start or end further unloads: work on a copy.
    const auto pending = pendingUnloads_;
    for (const auto& unload : pending) {
        if (clock_.frameCount() <= unload.requestFrame) continue;
        auto it =
            std::find_if(pendingUnloads_.begin(), pendingUnloads_.end(),
                         [&](const PendingUnload& entry) { return entry.operation == unload.operation; });
        if (it == pendingUnloads_.end()) continue;
        // The first step only reports 0.5; the second unloads. With one call per frame, a request
        // from frame 10 completes in frame 12.
        if (++it->steps < 2) {
            unload.operation->SetProgress(0.5f);
            continue;
        }
        pendingUnloads_.erase(it);
        // A single-mode load may have taken the scene meanwhile; then it is gone already.
        const auto scene = unload.scene.lock();
        const auto& loaded = world_.loadedScenes();
        if (scene && std::find(loaded.begin(), loaded.end(), scene) != loaded.end()) Unload(scene);
        if (unload.options == UnloadSceneOptions::UnloadAllEmbeddedSceneObjects) ReleaseUnusedAssets();
        // Finishes even if the scene was already gone, since the outcome the caller asked for has
        // been reached.
        unload.operation->Finish();
    }
}

void SceneManager::Unload(const std::shared_ptr<Scene>& scene) {
    world_.RemoveScene(scene);
    // The container goes first: its services let go of the scene's objects before those are torn down.
    if (scene->container_) {
        // Taken off the tickables before Dispose, so a disposed container is not left registered
        // for ticking.
        tickables_.Remove(scene->container_.get());
        scene->container_->Dispose();
    }
    world_.TearDownScene(*scene);
    // The reference is dropped only after teardown, so the disposed container object still exists
    // while the scene's objects are being torn down.
    scene->container_.reset();
}

// Ordinary scenes go first, then the survivors, and the application container last, because it is
// the parent of scene containers and may have injected the survivors. Clearing the queues first
// leaves no request to act on the scenes afterwards.
void SceneManager::UnloadAll() {
    pending_.clear();
    pendingUnloads_.clear();
    const auto old = world_.loadedScenes();
    for (const auto& scene : old) Unload(scene);
    Unload(world_.survivorScene());
    if (applicationContainer_) applicationContainer_->Dispose();
}

const std::vector<std::shared_ptr<Scene>>& SceneManager::loadedScenes() const {
    return world_.loadedScenes();
}

const std::shared_ptr<Scene>& SceneManager::survivorScene() const { return world_.survivorScene(); }

std::shared_ptr<Scene> SceneManager::GetActiveScene() const { return world_.activeScene(); }

std::string SceneManager::activeSceneName() const {
    const auto& active = world_.activeScene();
    return active ? active->name() : std::string();
}

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    return world_.SetActiveScene(scene);
}

// With several loaded scenes of the same name, the first in the world's list is returned; null if
// there is none.
std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) const {
    const auto& loaded = world_.loadedScenes();
    const auto it =
        std::find_if(loaded.begin(), loaded.end(), [&](const auto& scene) { return scene->name() == name; });
    return it == loaded.end() ? nullptr : *it;
}

// Each path is loaded once and later calls share the same tree, so a change made to it shows up
// for every user of that path. A failed load is not remembered, and the next call tries again.
std::shared_ptr<GameObject> SceneManager::LoadTemplate(std::string_view path) {
    if (const auto kept = templates_.find(path); kept != templates_.end()) return kept->second;
    auto loaded = AssetLoader::LoadTemplate(*registry_, path);
    if (loaded) templates_.emplace(std::string(path), loaded);
    return loaded;
}

}  // namespace platform
