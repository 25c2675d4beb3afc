#pragma once

#include <stdexcept>
#include <string>

namespace core {

// Kept for enumerations that want to report a parse failure; EnumBaseType itself never raises it.
class EnumBaseParseException : public std::runtime_error {
  public:
    explicit EnumBaseParseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace core
