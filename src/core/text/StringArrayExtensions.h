#pragma once

#include <optional>
#include <string>
#include <vector>

namespace core {

class StringArrayExtensions {
  public:
    // Every element parsed whole (surrounding blanks allowed), in order; none when one does not parse.
    static std::optional<std::vector<int>> ToIntegersArray(const std::vector<std::string>& source);
    static std::optional<std::vector<float>> ToFloatArray(const std::vector<std::string>& source);
};

}  // namespace core
