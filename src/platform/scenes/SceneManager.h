#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Scene.h"
#include "platform/routines/AsyncOperation.h"
#include "platform/scenes/LoadSceneMode.h"

namespace platform {

class Clock;
class ComponentRegistry;
class DiContainer;
class TickableList;
class World;

// The scenes of one engine. Scene files live under the assets root at "scenes/<name>.json" (format in
// SceneLoader.h); the registry gives each registered scene a build index in registration order. The loaded
// scenes themselves, and their objects, are the world's.
//
// A single-mode load unloads every loaded scene (objects marked DontDestroyOnLoad survive in their own
// scene) and makes the new scene active; an additive load leaves the active scene as it is. The containers
// a load builds tick with the engine's tickables.
class SceneManager {
  public:
    SceneManager(World& world, const Clock& clock, TickableList& tickables);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // --- registry ---
    // Returns the build index (the existing one when already registered).
    int RegisterScene(std::string name);
    int GetBuildIndex(std::string_view name) const;              // -1 when not registered
    std::string GetSceneNameByBuildIndex(int buildIndex) const;  // empty when out of range
    std::size_t sceneCountInBuildSettings() const { return sceneNames_.size(); }

    // --- loading ---
    // Loads at once; answers the loaded scene, or null (logged) when the scene is not registered or its
    // file is missing. A file with errors loads what it can.
    std::shared_ptr<Scene> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<Scene> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads in the background over the next frames: progress 0 when asked, 0.5 and 0.9 in the next two
    // frames, and in the third the scene is built and the operation is done (progress 1). A scene that
    // cannot be loaded gives an operation that is done and failed at once. Never null.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at once (its objects are destroyed). False when no such scene is loaded.
    // When the active scene goes, the first remaining loaded scene becomes active.
    bool UnloadScene(std::string_view name);
    // Unloads in the background: progress 0 when asked, 0.5 in the next frame, and in the one after the
    // scene and every object in it (those of its file and those made in it since) are destroyed and the
    // operation is done. With UnloadAllEmbeddedSceneObjects the unused assets are released too. A scene that
    // is not loaded, or the only loaded one, gives an operation that is done and failed at once. Never null.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name,
                                                     UnloadSceneOptions options = UnloadSceneOptions::None);

    // --- queries ---
    std::shared_ptr<Scene> GetActiveScene() const;
    std::string activeSceneName() const;
    bool SetActiveScene(const std::shared_ptr<Scene>& scene);
    // A loaded scene by name (the first one), or null.
    std::shared_ptr<Scene> GetSceneByName(std::string_view name) const;
    bool IsSceneLoaded(std::string_view name) const { return GetSceneByName(name) != nullptr; }
    // Loaded scenes in load order (the survivors' scene is not among them).
    const std::vector<std::shared_ptr<Scene>>& loadedScenes() const;
    std::size_t sceneCount() const { return loadedScenes().size(); }
    // The scene that holds DontDestroyOnLoad objects.
    const std::shared_ptr<Scene>& survivorScene() const;

    // --- containers ---
    // The component types scene files can name.
    ComponentRegistry& componentRegistry() { return *registry_; }
    const ComponentRegistry& componentRegistry() const { return *registry_; }
    // The application-wide container (built from the boot scene's "projectContext"), parent of every
    // scene container. Null until built or set; whoever sets one registers it with the tickables.
    const std::shared_ptr<DiContainer>& applicationContainer() const { return applicationContainer_; }
    void SetApplicationContainer(std::shared_ptr<DiContainer> container) {
        applicationContainer_ = std::move(container);
    }
    // Runs on a new application container before its installers (the engine binds the device store here).
    void SetApplicationContainerSetup(std::function<void(DiContainer&)> setup) { setup_ = std::move(setup); }
    const std::function<void(DiContainer&)>& applicationContainerSetup() const { return setup_; }

    // --- templates ---
    // The object template at a resource path, read once and kept until ReleaseUnusedAssets: callers copy
    // it with Instantiate and never change it. None when no template is there (a miss is not kept).
    std::shared_ptr<GameObject> LoadTemplate(std::string_view path);

    // --- memory housekeeping (counted so callers can be checked) ---
    // Forgets the kept templates.
    void ReleaseUnusedAssets() {
        templates_.clear();
        ++releaseUnusedAssetsCount_;
    }
    int releaseUnusedAssetsCount() const { return releaseUnusedAssetsCount_; }
    void CollectGarbage() { ++collectGarbageCount_; }
    int collectGarbageCount() const { return collectGarbageCount_; }

    // --- engine side ---
    // One step of every background load and unload (frame step 5).
    void AdvanceLoads();
    // Tears down every scene, then disposes the application container (engine teardown).
    void UnloadAll();

  private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        int steps = 0;
        long long requestFrame = 0;  // steps start in the frame after the request
    };

    struct PendingUnload {
        std::weak_ptr<Scene> scene;
        UnloadSceneOptions options;
        std::shared_ptr<AsyncOperation> operation;
        int steps = 0;
        long long requestFrame = 0;
    };

    void AdvanceUnloads();
    std::shared_ptr<Scene> Load(const std::string& name, LoadSceneMode mode);
    void Unload(const std::shared_ptr<Scene>& scene);
    bool CanLoad(std::string_view name) const;

    friend class SceneLoader;

    std::map<std::string, std::shared_ptr<GameObject>, std::less<>> templates_;
    World& world_;
    const Clock& clock_;
    TickableList& tickables_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::shared_ptr<DiContainer> applicationContainer_;
    std::function<void(DiContainer&)> setup_;
    std::vector<std::string> sceneNames_;
    std::vector<PendingLoad> pending_;
    std::vector<PendingUnload> pendingUnloads_;
    int releaseUnusedAssetsCount_ = 0;
    int collectGarbageCount_ = 0;
};

}  // namespace platform
