/*
 * Reads scene entries from settings JSON, names their load types and finds their controllers in a
 * world. Reading is tolerant: an entry comes back even when members are missing or malformed.
 */
#include "core/kernel/SceneModel.h"

#include "core/kernel/SceneController.h"
#include "core/kernel/SettingsJson.h"
#include "platform/objects/World.h"
#include "platform/values/EnumNames.h"

namespace core::kernel {
namespace {

constexpr platform::EnumNames<SceneModel::LOAD_TYPE, 4> kLoadTypes{{
    {SceneModel::LOAD_TYPE::SYNC, "SYNC"},
    {SceneModel::LOAD_TYPE::ADDITIVE_SYNC, "ADDITIVE_SYNC"},
    {SceneModel::LOAD_TYPE::ASYNC, "ASYNC"},
    {SceneModel::LOAD_TYPE::ADDITIVE_ASYNC, "ADDITIVE_ASYNC"},
}};

}  // namespace

std::string_view ToString(SceneModel::LOAD_TYPE type) { return platform::NameOf(kLoadTypes, type, "ASYNC"); }

std::optional<SceneModel::LOAD_TYPE> ParseLoadType(std::string_view name) {
    return platform::FromName(kLoadTypes, name);
}

// Looks the object up by name on each call and keeps no reference, so the result follows the world
// given.
platform::Ref<SceneController> SceneModel::sceneController(const platform::World& world) const {
    if (sceneControllerName.empty()) return {};
    const auto object = world.Find(sceneControllerName).Get();
    return object ? object->GetComponent<SceneController>() : platform::Ref<SceneController>();
}

SceneModel SceneModel::FromJson(const nlohmann::ordered_json& document) {
    SceneModel scene;
    // Anything but an object gives an entry made wholly of defaults.
    if (!document.is_object()) return scene;
    // Read first so that the loadType error below can name the scene.
    ReadSetting(document, "SceneModel", "sceneName", scene.sceneName);
    ReadSetting(document, "SceneModel", "id", scene.id);
    ReadSetting(document, "SceneModel", "sceneControllerName", scene.sceneControllerName);
    std::string loadType;
    ReadSetting(document, "SceneModel", "loadType", loadType);
    // Still empty when the member is missing or not a string, in which case ASYNC stays without a
    // second message.
    if (!loadType.empty()) {
        if (const auto parsed = ParseLoadType(loadType)) {
            scene.loadType = *parsed;
        } else {
            platform::Log::Error("#Settings# SceneModel " + scene.sceneName + ": unknown loadType \"" +
                                 loadType + "\"; keeping ASYNC");
        }
    }
    return scene;
}

}  // namespace core::kernel
