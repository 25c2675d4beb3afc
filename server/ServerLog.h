#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <utility>

namespace server {

// The local game server's log. Request threads write at the same time, so the sink runs under a lock;
// the engine log belongs to the game's main thread and is never written from here.
class ServerLog {
  public:
    using Sink = std::function<void(std::string_view line)>;

    explicit ServerLog(Sink sink = {}) : sink_(std::move(sink)) {}

    void Write(std::string_view line) {
        const std::lock_guard lock(mutex_);
        if (sink_) sink_(line);
    }

  private:
    std::mutex mutex_;
    Sink sink_;
};

}  // namespace server
