/*
 * Picks at compile time, from the member's C++ type, how a JSON value is checked and stored.
 * Lists, optionals and described objects recurse through ReadValue, and the key grows on the way,
 * so a message can name a place such as "items[1]". A false result means the value was refused and
 * an error logged. An unresolved reference still counts as read.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/JsonDocument.h"
#include "platform/objects/FieldKinds.h"
#include "platform/scenes/SceneFieldReader.h"
#include "platform/scenes/SettingsDocument.h"

// How SceneFieldReader reads one member by its kind. Included by the units that walk a description with the
// reader (component registrations and the scene loader); others hold the reader through SceneFieldReader.h.

namespace platform {

template <typename T>
bool SceneFieldReader::ReadValue(const char* key, const Json& value, T& out) {
    // bool has to be caught here, before the integral branch, because std::is_integral_v<bool> is
    // true and that branch would demand a number.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                  std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
        if (ReadScalar(value, out)) return true;
        Wrong(key, std::string("is not ") + KindName(&out));
        return false;
    } else if constexpr (std::is_integral_v<T>) {
        // The test looks at how the number is written: 3 is accepted, 3.0 is stored as a float and
        // refused.
        if (value.is_number_integer()) {
            out = value.get<T>();
            return true;
        }
        Wrong(key, "is not a whole number");
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            out = value.get<T>();
            return true;
        }
        Wrong(key, "is not a number");
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        if (value.is_string()) {
            for (const auto& [entry, name] : JsonEnumNames(T{})) {
                if (value.get<std::string>() == name) {
                    out = entry;
                    return true;
                }
            }
        }
        Wrong(key, "is not one of the known names");
        return false;
    } else if constexpr (std::is_same_v<T, Ref<GameObject>>) {
        // The resolver logs its own warning, so the answer is true even for an empty reference,
        // which replaces the earlier value.
        out = resolver_.ResolveObject(value);
        return true;
    } else if constexpr (kIsRef<T>) {
        out = resolver_.Resolve<typename RefTarget<T>::type>(value);
        return true;
    } else if constexpr (kIsOptional<T>) {
        // Reads into a copy that starts from the present value, so a described object keeps
        // members the file omits. A refused value leaves the optional as it was, empty or not.
        typename T::value_type read = out.value_or(typename T::value_type{});
        if (!ReadValue(key, value, read)) return false;
        out = std::move(read);
        return true;
    } else if constexpr (kIsVector<T>) {
        return ReadList(key, value, out);
    } else if constexpr (requires { T::element_type::FromJson(value); }) {
        using Settings = typename T::element_type;
        // An object is used in place; other values go through ReadSettingsDocument, with the owner
        // and key as its label.
        out = std::make_shared<Settings>(Settings::FromJson(
            value.is_object() ? value : ReadSettingsDocument(value, owner_ + " \"" + key + "\"")));
        return true;
    } else if constexpr (DescribedWith<T, SceneFieldReader>) {
        if (!value.is_object()) {
            Wrong(key, "is not an object");
            return false;
        }
        SceneFieldReader nested(value, owner_ + "." + key, resolver_);
        out.Describe(nested);
        // The nested reader knows its unmatched names only after Describe has run. They are passed
        // up with this key in front: "speed" under "items[1]" becomes "items[1].speed", and each
        // outer level adds its own key.
        for (const auto& member : nested.UnknownMembers()) nestedUnknown_.push_back(key + ("." + member));
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no scene reader for this member kind");
    }
}

template <typename T>
bool SceneFieldReader::ReadList(const char* key, const Json& value, std::vector<T>& out) {
    if (!value.is_array()) {
        Wrong(key, "is not an array");
        return false;
    }
    // Cleared only once the value is known to be an array, so a wrong kind keeps the default list,
    // while an empty array empties it.
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The index is the position in the file, not in `out`: for integers, [1, "x", 3] logs an
        // error for entry [1] and yields {1, 3}. A null entry is not filtered as a null member is,
        // so here it is an error too.
        const std::string entryKey = std::string(key) + "[" + std::to_string(i) + "]";
        T entry{};
        // An unresolved reference stays as an empty slot, as the file has it; other bad entries are
        // skipped.
        if (ReadValue(entryKey.c_str(), value[i], entry) || kIsRef<T>) out.push_back(std::move(entry));
    }
    return true;
}

}  // namespace platform
