#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

// Records every log line while alive; tests read it. Lines may arrive from any thread; every reading
// works on a copy taken under the capture's lock.
class LogCapture {
  public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;            // exact line
    bool ContainsSubstring(std::string_view fragment) const;  // any line holding it
    int Count(std::string_view message) const;
    int Count(LogType type) const;
    void Clear();

  private:
    mutable std::mutex lock_;
    std::vector<Entry> entries_;
    Subscription subscription_;  // last: ends before the entries go
};

}  // namespace platform
