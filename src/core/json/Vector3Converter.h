#pragma once

#include "core/json/JsonFwd.h"
#include "platform/values/Vector.h"

namespace core::json {

// Writes {"x": .., "y": .., "z": ..}. Like Vector2Converter it does not read: the reader takes the members by
// name and ignores others.
class Vector3Converter {
  public:
    static Json Write(const platform::Vector3& value);
    static constexpr bool CanRead() { return false; }
    // Never used by the service; fails with the converter's fixed text.
    [[noreturn]] static void Read(const Json& token);
};

}  // namespace core::json
