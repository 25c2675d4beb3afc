/*
 * Builds the settings from a JSON document, starting from the defaults and reading each member
 * over them.
 */
#include "core/kernel/TaskManagerSettings.h"

#include "core/kernel/SettingsJson.h"

namespace core::kernel {

TaskManagerSettings TaskManagerSettings::FromJson(const nlohmann::ordered_json& document) {
    TaskManagerSettings settings;
    // An array, a null or a plain value gives the defaults: 0.016 seconds and logs off.
    if (!document.is_object()) return settings;
    ReadSetting(document, "TaskManagerSettings", "checkCompletedTaskInterval",
                settings.checkCompletedTaskInterval_);
    ReadSetting(document, "TaskManagerSettings", "enableTaskLogs", settings.enableTaskLogs_);
    return settings;
}

}  // namespace core::kernel
