#pragma once

#include <stdexcept>
#include <string>

namespace core::collections {

// An operation named an element the collection does not hold.
class ItemNotFoundException : public std::runtime_error {
  public:
    explicit ItemNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace core::collections
