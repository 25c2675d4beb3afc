#pragma once

#include <stdexcept>
#include <string>

namespace core::collections {

// An element equal to one already held was added.
class DuplicateItemException : public std::runtime_error {
  public:
    explicit DuplicateItemException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace core::collections
