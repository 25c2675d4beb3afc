/*
 * Builds template paths and reads templates through the world of a container object. Load is Find
 * plus an error log, so use Find where a missing template is normal.
 */
#include "core/assets/BlueprintLookup.h"

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"

namespace core::assets {

std::string BlueprintLookup::PathIn(const std::string& folder, const std::string& name) {
    const bool slash = !folder.empty() && folder.back() != '/';
    return folder + (slash ? "/" : "") + name;
}

std::shared_ptr<platform::GameObject> BlueprintLookup::Find(
    const platform::Ref<platform::GameObject>& container, const std::string& path) {
    const auto object = container.Get();
    // A container that is gone, is in no world, or whose world has no scene manager ends in the
    // same null result as a missing template.
    auto* scenes = object && object->GetWorld() ? object->GetWorld()->scenes() : nullptr;
    return scenes ? scenes->LoadTemplate(path) : nullptr;
}

std::shared_ptr<platform::GameObject> BlueprintLookup::Load(
    const platform::Ref<platform::GameObject>& container, const std::string& path) {
    auto blueprint = Find(container, path);
    if (!blueprint) platform::Log::Error("No blueprint found at path " + path);
    return blueprint;
}

}  // namespace core::assets
