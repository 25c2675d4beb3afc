#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

enum class LogLevel { Info, Warning, Error };

constexpr auto JsonEnumNames(LogLevel) {
    return std::to_array<std::pair<LogLevel, std::string_view>>(
        {{LogLevel::Info, "Info"}, {LogLevel::Warning, "Warning"}, {LogLevel::Error, "Error"}});
}

// Registered as "Log": writes `text` to the engine log at `level` ("Info", "Warning" or "Error") and
// finishes.
class LogMessage : public Action {
  public:
    static constexpr std::string_view kTypeName = "Log";

    StringParam text;
    LogLevel level = LogLevel::Info;

    void Describe(ParamVisitor& v) override {
        v(Required("text"), text);
        v("level", level);
    }
    void OnEnter() override;
};

}  // namespace platform::fsm::actions
