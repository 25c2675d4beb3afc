#pragma once

#include <cstdint>

#include "platform/values/DateTime.h"

namespace core {

class TestUtil {
  public:
    // Whole seconds since 1970 as a 64-bit value, truncated toward zero.
    static std::int64_t UnixTimestampFromDateTime(const platform::DateTime& date);
};

}  // namespace core
