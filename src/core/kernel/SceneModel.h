#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/Ref.h"

namespace platform {
class World;
}

namespace core::kernel {

class SceneController;

// One scene the kernel can enter, as listed in the kernel settings. loadProgress is run-time state of the
// entry itself, shared by everybody holding it.
struct SceneModel {
    enum class LOAD_TYPE {
        SYNC = 0,            // replace the loaded scenes, at once
        ADDITIVE_SYNC = 1,   // add, at once
        ASYNC = 2,           // replace, in the background
        ADDITIVE_ASYNC = 3,  // add, in the background
    };

    std::string sceneName;
    int id = 0;
    std::string sceneControllerName;
    LOAD_TYPE loadType = LOAD_TYPE::ASYNC;
    float loadProgress = 0.0f;

    [[nodiscard]] bool isAdditive() const {
        return loadType == LOAD_TYPE::ADDITIVE_SYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC;
    }
    [[nodiscard]] bool isAsync() const {
        return loadType == LOAD_TYPE::ASYNC || loadType == LOAD_TYPE::ADDITIVE_ASYNC;
    }
    // The SceneController on the active object named sceneControllerName; none when either is missing.
    [[nodiscard]] platform::Ref<SceneController> sceneController(const platform::World& world) const;

    // {"sceneName", "id", "sceneControllerName", "loadType": "ASYNC"}; bad members keep their defaults.
    [[nodiscard]] static SceneModel FromJson(const nlohmann::ordered_json& document);
};

[[nodiscard]] std::string_view ToString(SceneModel::LOAD_TYPE type);
[[nodiscard]] std::optional<SceneModel::LOAD_TYPE> ParseLoadType(std::string_view name);

}  // namespace core::kernel
