/*
 * Ties each kind of machine variable to one C++ type at compile time, and declares the conversions
 * between a kind and its text. Templates that know only a type T read the kind from
 * VariableKindOf.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
// A declaration is enough here, as GameObject is only named as the argument of Ref.
class GameObject;
}

namespace platform::fsm {

// The kinds of machine variables, with the C++ type each holds.
enum class VariableKind { Int, Float, Bool, String, Vector2, Vector3, Quaternion, GameObject };

// Left undefined, so a type without a specialization fails to compile; float gives Float, but
// double gives an error.
template <class T>
struct VariableKindOf;
template <>
struct VariableKindOf<int> {
    static constexpr VariableKind value = VariableKind::Int;
};
template <>
struct VariableKindOf<float> {
    static constexpr VariableKind value = VariableKind::Float;
};
template <>
struct VariableKindOf<bool> {
    static constexpr VariableKind value = VariableKind::Bool;
};
template <>
struct VariableKindOf<std::string> {
    static constexpr VariableKind value = VariableKind::String;
};
template <>
struct VariableKindOf<Vector2> {
    static constexpr VariableKind value = VariableKind::Vector2;
};
template <>
struct VariableKindOf<Vector3> {
    static constexpr VariableKind value = VariableKind::Vector3;
};
template <>
struct VariableKindOf<Quaternion> {
    static constexpr VariableKind value = VariableKind::Quaternion;
};
template <>
struct VariableKindOf<Ref<GameObject>> {
    static constexpr VariableKind value = VariableKind::GameObject;
};

// The text form used in machine files: "int", "float", "bool", "string", "vector2", "vector3",
// "quaternion", "gameObject".
std::string_view ToString(VariableKind kind);
// The match is exact and case-sensitive: "gameObject" parses, "gameobject" gives nullopt.
std::optional<VariableKind> ParseVariableKind(std::string_view text);

}  // namespace platform::fsm
