#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/subscription/Subscription.h"

namespace platform {

enum class LogType { Info, Warning, Error, Exception };

// The engine log: every framework line goes here. Sinks subscribe to "message logged". Any thread may
// write: lines reach the sinks one at a time, and a sink whose subscription has ended is not called again.
class Log {
  public:
    using Handler = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Global switch; while off nothing reaches the sinks.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Handlers run in subscription order until the subscription ends.
    static Subscription Subscribe(Handler handler);
};

const char* ToString(LogType type);

// Writes every line to stdout (info) or stderr (the rest) while alive.
class ConsoleLogSink {
  public:
    ConsoleLogSink();

  private:
    Subscription subscription_;
};

}  // namespace platform
