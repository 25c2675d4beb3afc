/*
 * Formats values as log text; float and double share one template, which names NaN and the
 * infinities before to_chars is reached.
 */
#include "platform/log/TextForm.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Each type keeps its own precision: 0.1f gives "0.1", while widening it to double first would
// give "0.10000000149011612".
template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }
std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(long long value) { return std::to_string(value); }

}  // namespace platform
