/*
 * Writes the text behind a "#Fsm# " prefix, mapping the action's level to the log's type, with
 * Info as the fallback.
 */
#include "platform/fsm/actions/LogMessage.h"

#include "platform/log/Log.h"

namespace platform::fsm::actions {

void LogMessage::OnEnter() {
    const auto type = level == LogLevel::Error     ? LogType::Error
                      : level == LogLevel::Warning ? LogType::Warning
                                                   : LogType::Info;
    Log::Write(type, "#Fsm# " + text.Value());
    Finish();
}

}  // namespace platform::fsm::actions
