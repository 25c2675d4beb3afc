#pragma once

#include "core/json/JsonFwd.h"
#include "platform/values/Vector.h"

namespace core::json {

// Writes {"x": .., "y": ..}. It does not read: a 2D vector is read member by member by name, so members
// may come in any order and extra members are ignored.
class Vector2Converter {
  public:
    static Json Write(const platform::Vector2& value);
    static constexpr bool CanRead() { return false; }
    // Never used by the service; fails with the converter's fixed text.
    [[noreturn]] static void Read(const Json& token);
};

}  // namespace core::json
