/*
 * Builds the "$type" text for a C++ type at compile-time dispatch, with the context consulted for
 * the tags of registered records. TypeTag gives the full text with its module, while TypeName
 * gives the type part alone and calls itself for element, key and value types. A record nested in
 * a collection therefore loses its own module: a vector of a record tagged "Game.Item, core"
 * becomes "std::vector<Game.Item>, std". An unregistered record throws at any depth.
 */
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonError.h"
#include "core/json/JsonTypeEntry.h"
#include "platform/values/DateTime.h"
#include "platform/values/Vector.h"

namespace core::json {

// The "$type" texts of values held by untyped members. A registered record has its registered tag; the
// standard collections and scalars are named as C++ spells them, in the module "std":
// "std::vector<std::string>, std".
inline constexpr std::string_view BuiltinModuleSuffix = ", std";

template <class T>
std::string TypeName(const JsonContext& context);

namespace detail {

inline std::string RecordTag(const std::type_info& type, const JsonContext& context) {
    const JsonTypeEntry* entry = context.FindType(type);
    if (!entry) throw JsonError("Type " + TypeDisplayName(type) + " is not registered for JSON type tags.");
    return entry->tag;
}

// Cuts at the first ", ", so "Game.Item, core" gives "Game.Item"; a registered type name must not
// contain that sequence itself. A tag without a module is returned whole.
inline std::string TagTypePart(const std::string& tag) {
    const auto comma = tag.find(", ");
    return comma == std::string::npos ? tag : tag.substr(0, comma);
}

}  // namespace detail

// The branch order decides the name: bool, int and std::int64_t must come before the general
// integral test, and the known class types before the record branch, which would look them up in
// the registry and throw. A shared_ptr is named as its pointee, and every map kind as std::map, so
// std::unordered_map<std::string, int> gives "std::map<std::string, int>".
template <class T>
std::string TypeName(const JsonContext& context) {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "std::string";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "std::int64_t";
    else if constexpr (std::is_integral_v<T>)
        return TypeDisplayName(typeid(T));
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, UntypedValue>)
        return "core::json::UntypedValue";
    else if constexpr (std::is_same_v<T, platform::DateTime>)
        return "platform::DateTime";
    else if constexpr (std::is_same_v<T, platform::Vector2>)
        return "platform::Vector2";
    else if constexpr (std::is_same_v<T, platform::Vector3>)
        return "platform::Vector3";
    else if constexpr (detail::IsOptional<T>::value)
        return "std::optional<" + TypeName<typename T::value_type>(context) + ">";
    else if constexpr (detail::IsSharedPtr<T>::value)
        return TypeName<typename T::element_type>(context);
    else if constexpr (detail::IsReactive<T>::value)
        return TypeDisplayName(typeid(T));
    else if constexpr (detail::IsVector<T>::value)
        return "std::vector<" + TypeName<typename T::value_type>(context) + ">";
    else if constexpr (detail::IsStdArray<T>::value)
        return "std::array<" + TypeName<typename T::value_type>(context) + ", " +
               std::to_string(std::tuple_size_v<T>) + ">";
    else if constexpr (MapLike<T>)
        return "std::map<" + TypeName<typename T::key_type>(context) + ", " +
               TypeName<typename T::mapped_type>(context) + ">";
    else if constexpr (std::is_class_v<T>)
        return detail::TagTypePart(detail::RecordTag(typeid(T), context));
    else
        return TypeDisplayName(typeid(T));
}

// The full "$type" text of a T held by an untyped member or a tagged collection.
template <class T>
std::string TypeTag(const JsonContext& context) {
    if constexpr (detail::IsSharedPtr<T>::value) {
        return TypeTag<typename T::element_type>(context);
    } else if constexpr (Describable<T> && !MapLike<T>) {
        return detail::RecordTag(typeid(T), context);
    } else {
        return TypeName<T>(context) + std::string(BuiltinModuleSuffix);
    }
}

}  // namespace core::json
