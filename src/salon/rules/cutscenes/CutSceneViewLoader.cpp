/*
 * Turns a cut-scene id into a view in the scene and holds at most one at a time. Load reuses the
 * held view when its object's name equals the id; otherwise it unloads that view, checks the id,
 * finds the template and instantiates it. The object's name is the only record of which id is
 * loaded.
 */
#include "salon/rules/cutscenes/CutSceneViewLoader.h"

#include "core/assets/BlueprintLookup.h"
#include "core/assets/SceneObjectUtils.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace salon::rules {

CutSceneViewLoader::CutSceneViewLoader(std::string folderPath,
                                       platform::Ref<platform::GameObject> containerInScene,
                                       platform::ContainerHandle injectionContainer)
    : folderPath_(std::move(folderPath)),
      containerInScene_(std::move(containerInScene)),
      injectionContainer_(injectionContainer) {
    const auto container = containerInScene_.Get();
    if (!container) return;
    // Only direct children are looked at, in child order; with none that carries a view,
    // viewInScene_ stays empty.
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        const platform::Ref<CutSceneView> view = container->GetChild(i)->GetComponent<CutSceneView>();
        if (view) {
            viewInScene_ = view;
            return;
        }
    }
}

// "Intro" passes, while "", "../Intro", "a/b" and "C:Intro" are refused. The test for two dots is
// broad: "a..b" is refused too, though it has no separator.
bool CutSceneViewLoader::IsSafeId(const std::string& cutSceneId) {
    if (cutSceneId.empty()) return false;
    if (cutSceneId.find("..") != std::string::npos) return false;
    if (cutSceneId.find_first_of("/\\") != std::string::npos) return false;
    // A drive letter ("C:") names an absolute path on some systems.
    return cutSceneId.find(':') == std::string::npos;
}

// Adds a slash only where the folder lacks one: "CutScenes" and "CutScenes/" both turn "Intro"
// into "CutScenes/Intro". The id is not checked here; Load does that first.
std::string CutSceneViewLoader::PathOf(const std::string& cutSceneId) const {
    std::string path = folderPath_;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + cutSceneId;
}

platform::Ref<CutSceneView> CutSceneViewLoader::Load(const std::string& cutSceneId) {
    if (const auto* view = viewInScene_.Get()) {
        if (const auto object = view->gameObject(); object && object->name() == cutSceneId)
            return viewInScene_;
    } else if (cutSceneId.empty()) {
        // An empty id with nothing loaded is a quiet no-op. With a view loaded it goes on, unloads
        // that view and is then logged as a refused id.
        return {};
    }
    // Runs before the id is checked or the template looked up, so a refused or missing id also
    // leaves no view loaded.
    Unload();
    if (!IsSafeId(cutSceneId)) {
        platform::Log::Error("#CUTSCENES# Cutscene id \"" + cutSceneId +
                             "\" is not a plain name in the cut-scene folder; nothing is loaded.");
        return {};
    }
    const auto blueprint = core::assets::BlueprintLookup::Find(containerInScene_, PathOf(cutSceneId));
    if (!blueprint) {
        // A content gap, not a fault: the story that asked stays playable.
        platform::Log::Warning("#CUTSCENES# No Cutscene view with name " + cutSceneId + " found.");
        return {};
    }
    const auto instance = core::assets::SceneObjectUtils::InstantiateWithInjection(
        *blueprint, containerInScene_, injectionContainer_);
    const auto object = instance.Get();
    if (!object) return {};
    // The next Load compares this name with the id it is given, so without it the same cut-scene
    // would be built again.
    object->SetName(cutSceneId);
    viewInScene_ = object->GetComponent<CutSceneView>();
    if (!viewInScene_) {
        platform::Log::Error("#CUTSCENES# Cutscene template " + cutSceneId +
                             " has no CutSceneView; it is destroyed.");
        // The reference is empty here and could not lead Unload to the new object, so the instance
        // itself is destroyed.
        core::assets::SceneObjectUtils::Destroy(instance);
    }
    return viewInScene_;
}

void CutSceneViewLoader::Unload() {
    if (const auto* view = viewInScene_.Get()) core::assets::SceneObjectUtils::Destroy(view->gameObject());
    viewInScene_ = {};
}

}  // namespace salon::rules
