#pragma once

#include <nlohmann/json_fwd.hpp>

namespace core::kernel {

// The task runner's shared settings asset: one for the whole application.
class TaskManagerSettings {
  public:
    TaskManagerSettings() = default;
    TaskManagerSettings(float checkCompletedTaskInterval, bool enableTaskLogs)
        : checkCompletedTaskInterval_(checkCompletedTaskInterval), enableTaskLogs_(enableTaskLogs) {}

    // Authored members "checkCompletedTaskInterval" and "enableTaskLogs"; bad ones keep their defaults.
    [[nodiscard]] static TaskManagerSettings FromJson(const nlohmann::ordered_json& document);

    // Polling period of the dependency and boot checks, in seconds of scaled time.
    [[nodiscard]] float checkCompletedTaskInterval() const { return checkCompletedTaskInterval_; }
    [[nodiscard]] bool enableTaskLogs() const { return enableTaskLogs_; }

    // The application's "--task-logs" switch overrides the authored value before the first start.
    void SetEnableTaskLogs(bool enabled) { enableTaskLogs_ = enabled; }

  private:
    float checkCompletedTaskInterval_ = 0.016f;
    bool enableTaskLogs_ = false;
};

}  // namespace core::kernel
