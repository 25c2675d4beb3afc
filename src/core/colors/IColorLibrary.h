/*
 * Resolves colours by key; the result has no empty state for unknown keys.
 */
#pragma once

#include <string_view>

#include "platform/values/Color.h"

namespace core {

class IColorLibrary {
  public:
    virtual ~IColorLibrary() = default;
    virtual platform::Color GetAssociatedColor(std::string_view key) const = 0;
};

}  // namespace core
