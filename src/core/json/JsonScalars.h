#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json/JsonError.h"
#include "core/json/JsonFwd.h"

namespace core::json {

// The plain forms of scalars and the token checks every converter shares.

// The token kind's name as the error texts quote it: "Null", "Boolean", "Integer", "Float", "String",
// "StartObject", "StartArray".
std::string_view TokenKindName(const Json& token);

// A float is stored as the double whose shortest text is the float's shortest text, so a single-precision
// 0.1 is written 0.1 and reads back to the same float. Non-finite values are written as the texts "NaN",
// "Infinity" and "-Infinity" (a JSON null would not read back into a number member).
Json FloatToJson(float value);
Json DoubleToJson(double value);

// Numbers, and texts holding a number (also "NaN", "Infinity", "-Infinity"); anything else is an error.
float ReadFloat(const Json& token);
double ReadDouble(const Json& token);
bool ReadBool(const Json& token);         // true/false, an integer (non-zero is true), "true"/"false"
std::string ReadText(const Json& token);  // a string; a null is the empty text; numbers and booleans as text
std::int64_t ReadInt64(const Json& token);  // integers, whole floats, texts holding an integer
std::uint64_t ReadUInt64(const Json& token);

template <class I>
I ReadInteger(const Json& token) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
    if constexpr (std::is_unsigned_v<I>) {
        const std::uint64_t v = ReadUInt64(token);
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            throw JsonError("Value " + std::to_string(v) + " is too large for its integer member.");
        }
        return static_cast<I>(v);
    } else {
        const std::int64_t v = ReadInt64(token);
        if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            throw JsonError("Value " + std::to_string(v) +
                            " is either too large or too small for its integer member.");
        }
        return static_cast<I>(v);
    }
}

}  // namespace core::json
