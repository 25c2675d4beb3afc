#pragma once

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

namespace core::assets {

// Shows at most one object made from a family of object templates (folder + "/" + prefix + "_" + suffix)
// under a container object. Asking for the suffix already shown keeps the object; asking for another
// destroys it and makes the new one. A direct child of the container whose name holds the prefix is
// adopted at construction.
class BlueprintCollectionLoader : public std::enable_shared_from_this<BlueprintCollectionLoader> {
  public:
    // Made with (folder path, prefix, container object); the container that binds it supplies itself.
    using Factory = platform::Factory<BlueprintCollectionLoader(std::string, std::string,
                                                                platform::Ref<platform::GameObject>)>;
    using Operation = LoadOperation<platform::GameObject>;

    static constexpr bool IsEditorModeActive = false;

    // Binds Factory in `container`: each loader it makes instantiates with injection from that container.
    static void BindFactory(platform::DiContainer& container);

    BlueprintCollectionLoader(std::string folderPath, std::string prefix,
                              platform::Ref<platform::GameObject> containerInScene,
                              platform::ContainerHandle injector);

    std::string folderPath;
    std::string prefix;
    platform::Ref<platform::GameObject> containerInScene;
    platform::ContainerHandle injector;
    platform::Ref<platform::GameObject> InstanceInScene;

    [[nodiscard]] std::string GenerateBlueprintName(const std::string& suffix) const;
    [[nodiscard]] std::string GenerateFullBlueprintPath(const std::string& suffix) const;
    // The object for the suffix; none (and no object shown) when its template is missing, logged as
    // "No blueprint found at path <path>".
    platform::Ref<platform::GameObject> Load(const std::string& suffix);
    // The same with the template read in a later frame, on a component of the container object (at once when
    // it carries none, or when the loader is not held by a shared_ptr).
    std::shared_ptr<Operation> LoadAsync(const std::string& suffix);
    void Unload();
    void Dispose() { Unload(); }

    // A copy of the template under the container (injected when there is an injector) at local position
    // zero and identity rotation, named after the template.
    static platform::Ref<platform::GameObject> Instantiate(
        const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container,
        platform::ContainerHandle injector);

  private:
    // Steps 1 and 2 of a load: true when the object shown already is the one asked for.
    bool KeepsCurrent(const std::string& suffix);
    platform::Ref<platform::GameObject> Show(const std::string& suffix);
};

}  // namespace core::assets
