#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Info, Warning, Error, Exception };

// The engine log: every framework line goes here. Sinks subscribe to "message logged".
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

    // Returns a subscription id for Unsubscribe. Handlers run in subscription order.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);
};

const char* ToString(LogType type);

// Writes every line to stdout (info) or stderr (the rest) while alive.
class ConsoleLogSink {
  public:
    ConsoleLogSink();
    ~ConsoleLogSink();
    ConsoleLogSink(const ConsoleLogSink&) = delete;
    ConsoleLogSink& operator=(const ConsoleLogSink&) = delete;

  private:
    int subscription_;
};

}  // namespace platform
