#include "platform/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/log/Guarded.h"

namespace platform {
namespace {

struct Subscriber {
    std::uint64_t id;
    Log::Handler handler;
};

// One lock over the sinks and their delivery: a line reaches every sink before the next line starts, and
// ending a subscription waits for a delivery under way on another thread. It is recursive because a sink
// may log, subscribe or unsubscribe on the delivering thread.
struct Sinks final : Subscription::Source {
    std::recursive_mutex lock;
    std::uint64_t lastId = 0;
    std::vector<Subscriber> subscribers;

    void Cancel(std::uint64_t id) override {
        const std::lock_guard guard(lock);
        std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
    }
};

struct LogState {
    std::atomic<bool> enabled = true;
    std::shared_ptr<Sinks> sinks = std::make_shared<Sinks>();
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
    Sinks& sinks = *state.sinks;
    const std::lock_guard guard(sinks.lock);
    // Snapshot: a handler may subscribe or unsubscribe while we deliver.
    const auto subscribers = sinks.subscribers;
    // A sink that throws is guarded here, not through the log it failed to write: the line goes to
    // standard error once, however many sinks failed it, and the other sinks still hear it.
    bool toStandardError = false;
    std::string sinkFailure;
    for (const auto& s : subscribers) {
        GuardedOr([&] { s.handler(type, text); },
                  [&](const std::string& failure) {
                      if (!std::exchange(toStandardError, true)) sinkFailure = failure;
                  });
    }
    if (toStandardError)
        std::cerr << '[' << ToString(type) << "] " << text << " (a log sink threw: " << sinkFailure << ")\n"
                  << std::flush;
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }

Subscription Log::Subscribe(Handler handler) {
    const auto& sinks = State().sinks;
    const std::lock_guard guard(sinks->lock);
    const std::uint64_t id = ++sinks->lastId;
    sinks->subscribers.push_back({id, std::move(handler)});
    return Subscription(sinks, id);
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

}  // namespace platform
