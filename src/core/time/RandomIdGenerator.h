#pragma once

#include <string>

#include "platform/values/DateTime.h"
#include "platform/values/Random.h"

namespace core {

class RandomIdGenerator {
  public:
    // "ID" + the Unix timestamp of `utcNow` + "-" + a uniform integer in [100000, 2147483647).
    static std::string GenerateNewId(const platform::DateTime& utcNow, platform::Random& random);
};

}  // namespace core
