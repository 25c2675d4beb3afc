#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonDocument.h"

namespace platform::outside {

// One call a stand-in outside SDK received: the operation's name, its plain arguments as texts and, for
// operations that take an options map, that map (null otherwise).
struct RecordedSdkCall {
    std::string name;
    std::vector<std::string> args;
    nlohmann::ordered_json options;

    RecordedSdkCall() = default;
    RecordedSdkCall(std::string callName, std::vector<std::string> callArgs = {},
                    nlohmann::ordered_json callOptions = nullptr)
        : name(std::move(callName)), args(std::move(callArgs)), options(std::move(callOptions)) {}

    friend bool operator==(const RecordedSdkCall&, const RecordedSdkCall&) = default;
};

// The calls of one name, in order.
inline std::vector<RecordedSdkCall> CallsNamed(const std::vector<RecordedSdkCall>& calls,
                                               const std::string& name) {
    std::vector<RecordedSdkCall> found;
    for (const auto& call : calls) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

}  // namespace platform::outside
