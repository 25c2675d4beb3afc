/*
 * Turns JSON values into typed constants: each overload checks the kind and range first and writes
 * `out` only once the whole value fits. Vectors and rotations go through ReadFloats, which passes
 * each component to ReadFloat, so the float range check covers them too.
 */
#include "platform/fsm/ConstantReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/json/JsonDocument.h"

namespace platform::fsm::detail {
namespace {

// A JSON number that a float holds: past the float range it would read as infinity.
bool ReadFloat(const Json& json, float& out) {
    if (!json.is_number()) return false;
    const auto value = json.get<double>();
    // The negated `<=` also refuses NaN, for which the comparison is false. 1e39 fits a double but
    // lies above the float maximum of about 3.4e38, so it is refused.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(value);
    return true;
}

// N floats from [a, b, ...] or {"x": a, ...}.
template <std::size_t N>
bool ReadFloats(const Json& json, const std::array<const char*, N>& keys, std::array<float, N>& out) {
    // Filled locally so that a bad later component, as in [1, 2, "a"], leaves `out` as it was.
    std::array<float, N> values{};
    if (json.is_array()) {
        if (json.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (!ReadFloat(json[i], values[i])) return false;
        }
    } else if (json.is_object()) {
        for (std::size_t i = 0; i < N; ++i) {
            // Each key must be present, but other members are ignored: an object with x, y and z
            // reads as two floats, while a three-element array does not.
            const auto it = json.find(keys[i]);
            if (it == json.end() || !ReadFloat(*it, values[i])) return false;
        }
    } else {
        return false;
    }
    out = values;
    return true;
}

}  // namespace

bool ReadConstant(const Json& json, int& out) {
    // A number written as 1.0 is stored as a float by the JSON library and is refused, although it
    // is whole.
    if (!json.is_number_integer()) return false;
    // Large unsigned values are compared before any signed read: 18446744073709551615 taken as a
    // signed 64-bit number would become -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(value);
        return true;
    }
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadConstant(const Json& json, float& out) { return ReadFloat(json, out); }

bool ReadConstant(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool ReadConstant(const Json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

bool ReadConstant(const Json& json, Vector2& out) {
    std::array<float, 2> v{};
    if (!ReadFloats<2>(json, {"x", "y"}, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool ReadConstant(const Json& json, Vector3& out) {
    std::array<float, 3> v{};
    if (!ReadFloats<3>(json, {"x", "y", "z"}, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool ReadConstant(const Json& json, Quaternion& out) {
    std::array<float, 4> v{};
    if (!ReadFloats<4>(json, {"x", "y", "z", "w"}, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadConstant(const Json& json, Ref<GameObject>& out) {
    if (!json.is_null()) return false;
    out = nullptr;
    return true;
}

template <>
const char* ExpectedForm<int>() {
    return "an integer";
}
template <>
const char* ExpectedForm<float>() {
    return "a number within the float range";
}
template <>
const char* ExpectedForm<bool>() {
    return "true or false";
}
template <>
const char* ExpectedForm<std::string>() {
    return "a text";
}
template <>
const char* ExpectedForm<Vector2>() {
    return "[x, y]";
}
template <>
const char* ExpectedForm<Vector3>() {
    return "[x, y, z]";
}
template <>
const char* ExpectedForm<Quaternion>() {
    return "[x, y, z, w]";
}
template <>
const char* ExpectedForm<Ref<GameObject>>() {
    return "a variable reference";
}

}  // namespace platform::fsm::detail
