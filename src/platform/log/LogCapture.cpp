#include "platform/log/LogCapture.h"

#include <algorithm>

namespace platform {

LogCapture::LogCapture()
    : subscription_(Log::Subscribe([this](LogType type, const std::string& message) {
          entries_.push_back({type, message});
      })) {}

LogCapture::~LogCapture() { Log::Unsubscribe(subscription_); }

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

bool LogCapture::ContainsSubstring(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; });
}

int LogCapture::Count(std::string_view message) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& e) { return e.message == message; }));
}

int LogCapture::Count(LogType type) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
}

}  // namespace platform
