/*
 * Collects log lines in memory so that tests can assert on them. The constructor subscribes a
 * callback that appends under lock_, and the readers take the same lock, so other threads may log
 * while a test reads. Entries and Messages hand out copies that later lines do not change, while
 * the counting and searching methods scan entries_ in place.
 */
#pragma once

#include <algorithm>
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
    // The subscribed callback holds this, so a copy could not share it: lines would still go to
    // the first object.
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
    // Not recursive: a method holding it must not call Entries or Count, which lock it again. It
    // is mutable so that const readers can lock it.
    mutable std::mutex lock_;
    std::vector<Entry> entries_;
    Subscription subscription_;  // last: ends before the entries go
};

// Members are built in declaration order, so lock_ and entries_ are ready before Subscribe can
// deliver a line.
inline LogCapture::LogCapture()
    : subscription_(Log::Subscribe([this](LogType type, const std::string& message) {
          const std::lock_guard guard(lock_);
          entries_.push_back({type, message});
      })) {}

inline std::vector<LogCapture::Entry> LogCapture::Entries() const {
    const std::lock_guard guard(lock_);
    return entries_;
}

inline void LogCapture::Clear() {
    const std::lock_guard guard(lock_);
    entries_.clear();
}

inline std::vector<std::string> LogCapture::Messages() const {
    // Entries has released the lock by the time the loop runs, so the texts are picked from a
    // private copy.
    const auto entries = Entries();
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries) out.push_back(e.message);
    return out;
}

// Matches the whole line: with "Hook threw int" stored, "Hook" is not found here but is found by
// ContainsSubstring.
inline bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

inline bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    const std::lock_guard guard(lock_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; });
}

inline int LogCapture::Count(std::string_view message) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.message == message; }));
}

inline int LogCapture::Count(LogType type) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

}  // namespace platform
