#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/assets/Asset.h"

namespace platform::rendering {

// A material asset: what a renderer draws with. Headless, only its name and its float properties matter.
class Material : public Asset {
  public:
    explicit Material(std::string name) : Asset(std::move(name)) {}

    void SetFloat(std::string_view property, float value) {
        floats_[std::string(property)] = value;
        ++changes_;
    }
    // Counts the properties set, so that what is worked out from them can be kept until the next change.
    [[nodiscard]] std::uint64_t changes() const { return changes_; }
    // Whether any property was ever set.
    [[nodiscard]] bool hasFloats() const { return !floats_.empty(); }
    // The value last set, or none when the property was never set.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view property) const {
        const auto found = floats_.find(property);
        return found == floats_.end() ? std::nullopt : std::optional<float>(found->second);
    }

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t changes_ = 0;
};

}  // namespace platform::rendering
