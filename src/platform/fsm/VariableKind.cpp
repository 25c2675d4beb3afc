/*
 * Converts between variable kinds and their machine-file names by scanning one shared table in
 * both directions, so the two conversions cannot disagree.
 */
#include "platform/fsm/VariableKind.h"

#include <array>
#include <utility>

namespace platform::fsm {
namespace {

constexpr std::array<std::pair<VariableKind, std::string_view>, 8> kNames{{
    {VariableKind::Int, "int"},
    {VariableKind::Float, "float"},
    {VariableKind::Bool, "bool"},
    {VariableKind::String, "string"},
    {VariableKind::Vector2, "vector2"},
    {VariableKind::Vector3, "vector3"},
    {VariableKind::Quaternion, "quaternion"},
    {VariableKind::GameObject, "gameObject"},
}};

}  // namespace

std::string_view ToString(VariableKind kind) {
    for (const auto& [value, name] : kNames) {
        if (value == kind) return name;
    }
    // Reached only by a value outside the enumeration, since the table covers all eight kinds; "?"
    // does not parse back to a kind.
    return "?";
}

std::optional<VariableKind> ParseVariableKind(std::string_view text) {
    for (const auto& [value, name] : kNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace platform::fsm
