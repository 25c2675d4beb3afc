/*
 * Turns the settings document into scene entries and limits, and answers lookups over those
 * entries. Lookups scan from the front and step over empty pointers, so with duplicate ids or
 * names the earlier entry wins. Parsing starts from the member defaults and logs a bad part rather
 * than failing as a whole.
 */
#include "core/kernel/KernelSettings.h"

#include "core/kernel/SettingsJson.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace core::kernel {
namespace {
constexpr const char* kKernelSettingsAsset = "KernelSettings";
}

std::shared_ptr<SceneModel> KernelSettings::GetSceneById(int id) const {
    for (const auto& scene : scenes) {
        if (scene && scene->id == id) return scene;
    }
    return nullptr;
}

std::shared_ptr<SceneModel> KernelSettings::GetSceneByName(const std::string& sceneName) const {
    for (const auto& scene : scenes) {
        if (scene && scene->sceneName == sceneName) return scene;
    }
    return nullptr;
}

// A result of 0 is ambiguous: with ids 5 and 7 in the list, both 5 and the unknown 9 give 0.
// GetSceneById tells them apart, since it gives null for 9.
int KernelSettings::GetSceneIndexById(int id) const {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i] && scenes[i]->id == id) return static_cast<int>(i);
    }
    return 0;
}

KernelSettings KernelSettings::FromJson(const nlohmann::ordered_json& document) {
    KernelSettings s;
    if (!document.is_object()) return s;
    const auto list = document.find("scenes");
    if (list != document.end()) {
        if (!list->is_array()) {
            platform::Log::Error("#Settings# KernelSettings: \"scenes\" is not an array; no scenes listed");
        } else {
            // A skipped entry leaves no gap: if entry 1 of three is bad, entry 2 of the document
            // lands at index 1 of scenes, while the log line counts document positions.
            for (std::size_t i = 0; i < list->size(); ++i) {
                const auto& entry = (*list)[i];
                if (!entry.is_object()) {
                    platform::Log::Error("#Settings# KernelSettings: scene entry " +
                                         platform::ToText(static_cast<int>(i)) +
                                         " is not an object; skipped");
                    continue;
                }
                s.scenes.push_back(std::make_shared<SceneModel>(SceneModel::FromJson(entry)));
            }
        }
    }
    ReadSetting(document, kKernelSettingsAsset, "initialSceneId", s.initialSceneId);
    ReadSetting(document, kKernelSettingsAsset, "defaultLoadingScreenName", s.defaultLoadingScreenName);
    ReadSetting(document, kKernelSettingsAsset, "maxMinimizedDuration", s.maxMinimizedDuration);
    ReadSetting(document, kKernelSettingsAsset, "maxInactivityDuration", s.maxInactivityDuration);
    ReadSetting(document, kKernelSettingsAsset, "_blockCallOnInvalidSession", s.blockCallOnInvalidSession_);
    // Read as text first, so that an absent or empty name leaves the default without an error and
    // only a non-empty unknown name is reported.
    std::string language;
    ReadSetting(document, kKernelSettingsAsset, "forcedLanguage", language);
    if (!language.empty()) {
        if (const auto code = ParseLanguageCode(language)) {
            s.forcedLanguage = *code;
        } else {
            platform::Log::Error("#Settings# KernelSettings: unknown forcedLanguage \"" + language +
                                 "\"; keeping DISABLED");
        }
    }
    return s;
}

}  // namespace core::kernel
