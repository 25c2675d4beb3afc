#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace platform {

// Reads the "fields" of a component entry of a scene file into the component's members. A missing or
// null member keeps the default; a member of the wrong kind keeps it too and logs an error naming the
// owner and the key. Vectors are [x, y] or {"x", "y"}; colours [r, g, b(, a)] or {"r", "g", "b"(, "a")}.
class SceneFields {
  public:
    using Json = nlohmann::ordered_json;

    SceneFields(const Json& fields, std::string owner) : fields_(fields), owner_(std::move(owner)) {}

    void Read(const char* key, bool& out) const;
    void Read(const char* key, int& out) const;
    void Read(const char* key, float& out) const;
    void Read(const char* key, std::string& out) const;
    void Read(const char* key, Vector2& out) const;
    void Read(const char* key, Color& out) const;
    // A text member naming one of `names` (its index), e.g. an enumeration.
    template <typename E, std::size_t N>
    void ReadChoice(const char* key, const char* const (&names)[N], E& out) const {
        std::string text;
        if (!Find(key)) return;
        Read(key, text);
        for (std::size_t i = 0; i < N; ++i) {
            if (text == names[i]) {
                out = static_cast<E>(i);
                return;
            }
        }
        Wrong(key, "is not one of the known names");
    }

    // The member, or null when missing or null.
    const Json* Find(const char* key) const;
    const std::string& owner() const { return owner_; }

  private:
    void Wrong(const char* key, std::string_view problem) const;

    const Json& fields_;
    std::string owner_;
};

}  // namespace platform
