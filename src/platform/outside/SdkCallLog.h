#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::outside {

// A parameter value handed to an outside SDK; the type matters to the service, so it is kept.
using SdkValue = std::variant<int, float, std::string, double>;

// One call an outside-service stand-in received: the operation and its arguments in call order.
struct SdkCall {
    std::string operation;
    std::vector<std::pair<std::string, std::string>> args;

    // "operation key=value key=value"; the form tests compare.
    [[nodiscard]] std::string ToString() const;
};

// What a stand-in was given, in order.
class SdkCallLog {
  public:
    void Add(std::string operation, std::vector<std::pair<std::string, std::string>> args = {});
    [[nodiscard]] const std::vector<SdkCall>& Calls() const { return calls_; }
    [[nodiscard]] std::vector<std::string> Texts() const;
    void Clear() { calls_.clear(); }

    // "i:1", "f:1.5", "s:text", "d:0.25": the typed form of a parameter.
    [[nodiscard]] static std::string Typed(const SdkValue& value);

  private:
    std::vector<SdkCall> calls_;
};

}  // namespace platform::outside
