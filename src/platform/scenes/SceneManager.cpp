#include "platform/scenes/SceneManager.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneLoader.h"

namespace platform {

namespace {

std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

// Progress reported after each frame of a background load; the step after the last one builds the scene.
constexpr float kLoadProgress[] = {0.5f, 0.9f};
constexpr int kLoadSteps = static_cast<int>(std::size(kLoadProgress)) + 1;

}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    survivors_ = std::make_shared<Scene>("DontDestroyOnLoad", -1, "");
    survivors_->loaded_ = true;
    auto untitled = std::make_shared<Scene>("", -1, "");
    untitled->loaded_ = true;
    loaded_.push_back(untitled);
    active_ = untitled;
}

SceneManager::~SceneManager() = default;

int SceneManager::RegisterScene(std::string name) {
    const int existing = GetBuildIndex(name);
    if (existing >= 0) return existing;
    registry_.push_back(std::move(name));
    return static_cast<int>(registry_.size()) - 1;
}

int SceneManager::GetBuildIndex(std::string_view name) const {
    const auto it = std::find(registry_.begin(), registry_.end(), name);
    return it == registry_.end() ? -1 : static_cast<int>(it - registry_.begin());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) return {};
    return registry_[static_cast<std::size_t>(buildIndex)];
}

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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!CanLoad(name)) {
        operation->Fail();
        return operation;
    }
    pending_.push_back({std::string(name), mode, operation, 0, engine_.clock().frameCount()});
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

void SceneManager::AdvanceLoads() {
    // Loads that finish build their scene, whose wake-up code may start further loads: work on a copy.
    const auto pending = pending_;
    for (const auto& load : pending) {
        if (engine_.clock().frameCount() <= load.requestFrame) continue;
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const PendingLoad& entry) { return entry.operation == load.operation; });
        if (it == pending_.end()) continue;
        const int step = ++it->steps;
        if (step < kLoadSteps) {
            load.operation->SetProgress(kLoadProgress[step - 1]);
            continue;
        }
        pending_.erase(it);
        if (Load(load.name, load.mode))
            load.operation->Finish();
        else
            load.operation->Fail();
    }
}

std::shared_ptr<Scene> SceneManager::Load(const std::string& name, LoadSceneMode mode) {
    const auto path = ScenePath(name);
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
        const auto old = loaded_;
        for (const auto& scene : old) Unload(scene);
    }
    auto scene = std::make_shared<Scene>(name, GetBuildIndex(name), path);
    loaded_.push_back(scene);
    // Objects created while the new scene wakes belong to it.
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    SceneLoader::Populate(engine_, scene, file);
    return scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
    const auto scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is not loaded");
        return false;
    }
    if (loaded_.size() == 1) {
        Log::Warning("#Scene# Cannot unload '" + std::string(name) + "': it is the only loaded scene");
        return false;
    }
    Unload(scene);
    return true;
}

void SceneManager::Unload(const std::shared_ptr<Scene>& scene) {
    std::erase(loaded_, scene);
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
    // The container goes first: its services let go of the scene's objects before those are torn down.
    if (scene->container_) {
        engine_.RemoveTickable(scene->container_.get());
        scene->container_->Dispose();
    }
    const auto roots = scene->roots_;
    for (const auto& root : roots) {
        root->TearDown();
        engine_.KeepUntilEndOfFrame(root);
    }
    scene->roots_.clear();
    scene->loaded_ = false;
    scene->container_.reset();
}

void SceneManager::UnloadAll() {
    pending_.clear();
    const auto old = loaded_;
    for (const auto& scene : old) Unload(scene);
    Unload(survivors_);
}

std::shared_ptr<Scene> SceneManager::GetActiveScene() const { return active_; }

std::string SceneManager::activeSceneName() const { return active_ ? active_->name() : std::string(); }

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    if (!scene || std::find(loaded_.begin(), loaded_.end(), scene) == loaded_.end()) return false;
    active_ = scene;
    return true;
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) const {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&](const auto& scene) { return scene->name() == name; });
    return it == loaded_.end() ? nullptr : *it;
}

}  // namespace platform
