/*
 * Builds an id from a clamped timestamp and a random number, which alone separates ids made within
 * one second.
 */
#include "core/time/RandomIdGenerator.h"

#include <limits>

#include "core/time/DateTimeExtensions.h"

namespace core {

std::string RandomIdGenerator::GenerateNewId(const platform::DateTime& utcNow, platform::Random& random) {
    return "ID" + std::to_string(DateTimeExtensions::ToTimestamp(utcNow)) + "-" +
           std::to_string(random.Range(100000, std::numeric_limits<int>::max()));
}

}  // namespace core
