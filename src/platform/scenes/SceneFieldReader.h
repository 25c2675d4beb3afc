#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/objects/FieldKinds.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ReferenceResolver.h"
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

    // Defined in SceneFieldReaderJson.h, which a unit that reads a description's members includes.
    template <typename T>
    bool ReadValue(const char* key, const Json& value, T& out);
    template <typename T>
    bool ReadList(const char* key, const Json& value, std::vector<T>& out);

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
