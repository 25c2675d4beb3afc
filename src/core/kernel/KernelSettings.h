#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/kernel/LANGUAGE_CODE.h"
#include "core/kernel/SceneModel.h"

namespace core::kernel {

// The kernel's settings asset: the scenes it can enter and its limits. Entries are shared: the kernel
// keeps pointers to them as its current and previous scene.
class KernelSettings {
  public:
    using LANGUAGE_CODE = kernel::LANGUAGE_CODE;

    std::vector<std::shared_ptr<SceneModel>> scenes;
    int initialSceneId = 0;
    std::string defaultLoadingScreenName;
    float maxMinimizedDuration = 60.0f;
    float maxInactivityDuration = 60.0f;
    bool blockCallOnInvalidSession_ = true;
    LANGUAGE_CODE forcedLanguage = LANGUAGE_CODE::DISABLED;

    [[nodiscard]] bool BlockCallOnInvalidSession() const { return blockCallOnInvalidSession_; }
    [[nodiscard]] bool autoStartTasks() const { return true; }

    // First entry with the id / the exact name; none when absent.
    [[nodiscard]] std::shared_ptr<SceneModel> GetSceneById(int id) const;
    [[nodiscard]] std::shared_ptr<SceneModel> GetSceneByName(const std::string& sceneName) const;
    // Index of the first entry with the id; 0 when none (the same as the first entry's index).
    [[nodiscard]] int GetSceneIndexById(int id) const;

    // Members under the field names, "scenes" as an array of scene entries and "forcedLanguage" by name.
    // Bad members keep their defaults; a bad scene entry is skipped.
    [[nodiscard]] static KernelSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace core::kernel
