#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Ref.h"

namespace platform {

class DiContainer;
class GameObject;

// One loaded scene: its root objects and, when its file lists a context, its own container.
class Scene {
  public:
    Scene(std::string name, int buildIndex, std::string path)
        : name_(std::move(name)), buildIndex_(buildIndex), path_(std::move(path)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes outside the registry (the start-up scene and the survivors' scene).
    int buildIndex() const { return buildIndex_; }
    // Resource path of the scene file ("scenes/<name>.json"), empty when it has none.
    const std::string& path() const { return path_; }
    bool isLoaded() const { return loaded_; }

    std::vector<Ref<GameObject>> rootObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    const std::shared_ptr<DiContainer>& container() const { return container_; }
    void SetContainer(std::shared_ptr<DiContainer> container) { container_ = std::move(container); }

  private:
    friend class SceneManager;
    friend class SceneLoader;
    friend class GameObject;
    friend class World;

    void AddRoot(std::shared_ptr<GameObject> root) { roots_.push_back(std::move(root)); }
    void RemoveRoot(const GameObject& root);

    std::string name_;
    int buildIndex_;
    std::string path_;
    bool loaded_ = false;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::shared_ptr<DiContainer> container_;
};

}  // namespace platform
