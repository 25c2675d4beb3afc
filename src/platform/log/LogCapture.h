#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace platform {

// Records every log line while alive; tests read it.
class LogCapture {
  public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;            // exact line
    bool ContainsSubstring(std::string_view fragment) const;  // any line holding it
    int Count(std::string_view message) const;
    int Count(LogType type) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
    int subscription_;
};

}  // namespace platform
