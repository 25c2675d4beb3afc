#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/FieldKinds.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SettingsDocument.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace platform {

// Reads the "fields" of a component entry of a scene file by walking the component's description (see
// Described.h). A missing or null member keeps its default; a member of the wrong kind keeps it too and logs
// an error naming the owner and the key. Vectors are [x, y(, z)] or {"x", "y"(, "z")}; colours [r, g, b(, a)]
// or {"r", "g", "b"(, "a")}; references {"ref": id} or {"path": "Root/Child"}. Members of the file that the
// description does not name are collected (UnknownMembers) for the loader to report.
class SceneFieldReader {
  public:
    using Json = nlohmann::ordered_json;

    SceneFieldReader(const Json& fields, std::string owner, const ReferenceResolver& resolver)
        : fields_(fields), owner_(std::move(owner)), resolver_(resolver) {}

    // One member of a custom reader's field: read it by the usual rules or look at the raw value.
    class Member {
      public:
        Member(SceneFieldReader& reader, const char* key, const Json& value)
            : reader_(reader), key_(key), value_(value) {}
        template <typename T>
        bool operator()(T& out) const {
            return reader_.ReadValue(key_, value_, out);
        }
        const Json& value() const { return value_; }
        const ReferenceResolver& resolver() const { return reader_.resolver_; }
        const std::string& owner() const { return reader_.owner_; }
        void Error(std::string_view problem) const { reader_.Error(key_, problem); }

      private:
        SceneFieldReader& reader_;
        const char* key_;
        const Json& value_;
    };

    template <typename T>
    void operator()(const char* key, T& member) {
        known_.insert(key);
        if (const Json* value = Find(key)) ReadValue(key, *value, member);
    }
    template <typename F, typename... M>
    void Custom(const char* key, F&& read, M&... members) {
        ((void)members, ...);
        known_.insert(key);
        if (const Json* value = Find(key)) read(Member(*this, key, *value));
    }

    // References set at run time: not read from the file.
    template <typename... M>
    void Internal(M&... members) {
        ((void)members, ...);
    }

    // The member, or null when missing or null.
    const Json* Find(const char* key) const;
    // Every member counts as known (for a configure function that reads the raw fields itself).
    void AcceptAll() { acceptAll_ = true; }
    // Members of the file the description did not name, in file order ("list[1].member" inside lists).
    std::vector<std::string> UnknownMembers() const;

    const Json& fields() const { return fields_; }
    const ReferenceResolver& resolver() const { return resolver_; }
    const std::string& owner() const { return owner_; }

  private:
    void Error(const char* key, std::string_view problem) const;
    void Wrong(const char* key, std::string_view problem) const;

    static bool ReadScalar(const Json& value, bool& out);
    static bool ReadScalar(const Json& value, std::string& out);
    static bool ReadScalar(const Json& value, Vector2& out);
    static bool ReadScalar(const Json& value, Vector3& out);
    static bool ReadScalar(const Json& value, Color& out);
    static const char* KindName(const bool*) { return "a boolean"; }
    static const char* KindName(const std::string*) { return "a text"; }
    static const char* KindName(const Vector2*) { return "a 2D vector"; }
    static const char* KindName(const Vector3*) { return "a 3D vector"; }
    static const char* KindName(const Color*) { return "a colour"; }

    template <typename T>
    bool ReadValue(const char* key, const Json& value, T& out) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
            if (ReadScalar(value, out)) return true;
            Wrong(key, std::string("is not ") + KindName(&out));
            return false;
        } else if constexpr (std::is_integral_v<T>) {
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
            out = resolver_.ResolveObject(value);
            return true;
        } else if constexpr (kIsRef<T>) {
            out = resolver_.Resolve<typename RefTarget<T>::type>(value);
            return true;
        } else if constexpr (kIsOptional<T>) {
            typename T::value_type read = out.value_or(typename T::value_type{});
            if (!ReadValue(key, value, read)) return false;
            out = std::move(read);
            return true;
        } else if constexpr (kIsVector<T>) {
            return ReadList(key, value, out);
        } else if constexpr (requires { T::element_type::FromJson(value); }) {
            using Settings = typename T::element_type;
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
            for (const auto& member : nested.UnknownMembers()) nestedUnknown_.push_back(key + ("." + member));
            return true;
        } else {
            static_assert(sizeof(T) == 0, "no scene reader for this member kind");
        }
    }

    template <typename T>
    bool ReadList(const char* key, const Json& value, std::vector<T>& out) {
        if (!value.is_array()) {
            Wrong(key, "is not an array");
            return false;
        }
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string entryKey = std::string(key) + "[" + std::to_string(i) + "]";
            T entry{};
            // An unresolved reference stays as an empty slot, as the file has it; other bad entries are
            // skipped.
            if (ReadValue(entryKey.c_str(), value[i], entry) || kIsRef<T>) out.push_back(std::move(entry));
        }
        return true;
    }

    template <typename T>
    struct RefTarget;
    template <typename T>
    struct RefTarget<Ref<T>> {
        using type = T;
    };

    const Json& fields_;
    std::string owner_;
    const ReferenceResolver& resolver_;
    std::set<std::string, std::less<>> known_;
    std::vector<std::string> nestedUnknown_;
    bool acceptAll_ = false;
};

}  // namespace platform
