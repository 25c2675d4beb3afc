/*
 * Stores calls in arrival order and renders them as text for comparison.
 */
#include "platform/outside/SdkCallLog.h"

#include "platform/log/TextForm.h"

namespace platform::outside {

std::string SdkCall::ToString() const {
    std::string text = operation;
    // Operation "Init" with key=abc becomes "Init key=abc"; without arguments it is the bare
    // operation. Values are not quoted or escaped, so one containing spaces runs into the next
    // pair.
    for (const auto& [key, value] : args) text += " " + key + "=" + value;
    return text;
}

void SdkCallLog::Add(std::string operation, std::vector<std::pair<std::string, std::string>> args) {
    calls_.push_back({std::move(operation), std::move(args)});
}

std::vector<std::string> SdkCallLog::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(calls_.size());
    for (const auto& call : calls_) texts.push_back(call.ToString());
    return texts;
}

std::string SdkCallLog::Typed(const SdkValue& value) {
    // The prefix keeps equal-looking values apart: int 1 gives "i:1", the string "1" gives "s:1".
    if (const auto* i = std::get_if<int>(&value)) return "i:" + platform::ToText(*i);
    if (const auto* f = std::get_if<float>(&value)) return "f:" + platform::ToText(*f);
    if (const auto* d = std::get_if<double>(&value)) return "d:" + platform::ToText(*d);
    return "s:" + std::get<std::string>(value);
}

}  // namespace platform::outside
