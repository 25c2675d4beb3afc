#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/assets/LoadOperation.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/Factory.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace core::fsm {

class AsyncLoadedFsm;

// Loads the sub-machines of one AsyncLoadedFsm from object templates at folder + "/" + prefix + name and
// keeps each instance under the wrapper's object, by name. The direct children of that object whose names
// hold the prefix are adopted at construction (the key is the name with every occurrence of the prefix
// removed; the first child of a key wins). Loaded instances are never unloaded.
class SubFSMLoader : public std::enable_shared_from_this<SubFSMLoader> {
  public:
    // Made with (folder path, prefix, container object); the container that binds it supplies itself.
    using Factory =
        platform::Factory<SubFSMLoader(std::string, std::string, platform::Ref<platform::GameObject>)>;
    using LoadOperation = assets::LoadOperation<AsyncLoadedFsm>;

    // Binds Factory in `container`: each loader it makes injects its sub-machines through that container.
    static void BindFactory(platform::DiContainer& container);

    SubFSMLoader(std::string folderPath, std::string prefix,
                 platform::Ref<platform::GameObject> containerInScene,
                 platform::ContainerHandle injectionContainer);

    std::string folderPath;
    std::string prefix;
    platform::Ref<platform::GameObject> containerInScene;
    platform::ContainerHandle injectionContainer;

    [[nodiscard]] const std::map<std::string, platform::Ref<AsyncLoadedFsm>>& InstancesInScene() const {
        return instancesInScene_;
    }
    void SetInstancesInScene(std::map<std::string, platform::Ref<AsyncLoadedFsm>> instances) {
        instancesInScene_ = std::move(instances);
    }

    // The sub-machine of that name: the cached one, or its template loaded (the frame waits), instantiated
    // with injection under the container object, named after the template and initialised (disabled).
    // None, with "No blueprint found at path <path>", when there is no template; nothing is cached then.
    platform::Ref<AsyncLoadedFsm> Load(const std::string& name);
    // The same over later frames, run on the container object's wrapper: the operation completes with the
    // instance, with none, or with the error raised inside.
    std::shared_ptr<LoadOperation> LoadAsync(const std::string& name);
    // Whether a template exists for the name (it is loaded to find out).
    bool Exists(const std::string& name);
    [[nodiscard]] std::string GenerateFullBlueprintPath(const std::string& name) const;
    void Dispose() {}

  private:
    platform::Ref<AsyncLoadedFsm> Place(const std::string& name, const std::string& path,
                                        const platform::GameObject& blueprint);

    std::map<std::string, platform::Ref<AsyncLoadedFsm>> instancesInScene_;
};

}  // namespace core::fsm
