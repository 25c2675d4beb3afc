/*
 * Subscribes to the log and keeps a copy of each delivered line with its type, in delivery order,
 * for later queries. The recording handler and the readers take the same lock, since lines may
 * arrive from other threads during a read.
 */
#include "platform/log/LogCapture.h"

#include <algorithm>

namespace platform {

// The handler holds this object's address, so the object has to stay in place while it is
// subscribed.
LogCapture::LogCapture()
    : subscription_(Log::Subscribe([this](LogType type, const std::string& message) {
          const std::lock_guard guard(lock_);
          entries_.push_back({type, message});
      })) {}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    const std::lock_guard guard(lock_);
    return entries_;
}

void LogCapture::Clear() {
    const std::lock_guard guard(lock_);
    entries_.clear();
}

std::vector<std::string> LogCapture::Messages() const {
    // Works on its own copy of the entries, so the lock is not held while the texts are gathered.
    const auto entries = Entries();
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries) out.push_back(e.message);
    return out;
}

// Takes no lock itself; Count does.
bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    const std::lock_guard guard(lock_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; });
}

int LogCapture::Count(std::string_view message) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.message == message; }));
}

int LogCapture::Count(LogType type) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

}  // namespace platform
