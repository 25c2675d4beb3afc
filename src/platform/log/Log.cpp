#include "platform/log/Log.h"

#include <iostream>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Subscriber {
    int id;
    Log::Handler handler;
};

struct LogState {
    bool enabled = true;
    int nextId = 1;
    std::vector<Subscriber> subscribers;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message) {
    auto& state = State();
    if (!state.enabled) return;
    const std::string text(message);
    // Snapshot: a handler may subscribe or unsubscribe while we deliver.
    const auto subscribers = state.subscribers;
    for (const auto& s : subscribers) s.handler(type, text);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }

int Log::Subscribe(Handler handler) {
    auto& state = State();
    const int id = state.nextId++;
    state.subscribers.push_back({id, std::move(handler)});
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = State().subscribers;
    std::erase_if(subs, [id](const Subscriber& s) { return s.id == id; });
}

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Info";
}

ConsoleLogSink::ConsoleLogSink()
    : subscription_(Log::Subscribe([](LogType type, const std::string& message) {
          if (type == LogType::Info) {
              std::cout << message << '\n' << std::flush;
          } else {
              std::cerr << '[' << ToString(type) << "] " << message << '\n' << std::flush;
          }
      })) {}

ConsoleLogSink::~ConsoleLogSink() { Log::Unsubscribe(subscription_); }

}  // namespace platform
