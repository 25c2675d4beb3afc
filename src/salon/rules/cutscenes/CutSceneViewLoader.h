#pragma once

#include <string>

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/rules/cutscenes/CutSceneView.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

// Loads cut-scene templates by id from one folder of the resources into a container object, one at a
// time. Ids come from game data, so only plain names are loaded: an id that could leave the folder is
// refused.
class CutSceneViewLoader {
  public:
    // Adopts the first child of the container that carries a view.
    CutSceneViewLoader(std::string folderPath, platform::Ref<platform::GameObject> containerInScene,
                       platform::ContainerHandle injectionContainer);

    [[nodiscard]] const platform::Ref<CutSceneView>& ViewInScene() const { return viewInScene_; }
    // The loaded view when it has that id; else the previous one is destroyed and the template
    // instantiated (with injection) under the container, named after the id. None when it is missing.
    platform::Ref<CutSceneView> Load(const std::string& cutSceneId);
    void Unload();
    void Dispose() { Unload(); }

    // Whether an id is a plain name inside the folder (no parent step, separator or absolute path).
    [[nodiscard]] static bool IsSafeId(const std::string& cutSceneId);
    [[nodiscard]] std::string PathOf(const std::string& cutSceneId) const;

  private:
    std::string folderPath_;
    platform::Ref<platform::GameObject> containerInScene_;
    platform::ContainerHandle injectionContainer_;
    platform::Ref<CutSceneView> viewInScene_;
};

}  // namespace salon::rules
