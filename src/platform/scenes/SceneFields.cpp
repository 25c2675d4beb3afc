/*
 * Reads single values out of a component's JSON fields by key. Every Read overload follows one
 * path: Find drops missing and null members silently, a kind check guards the conversion, and
 * Wrong logs a mismatch while the target keeps its value. The JSON is held by reference, so it
 * must outlive this object.
 */
#include "platform/scenes/SceneFields.h"

#include "platform/log/Log.h"

namespace platform {
namespace {

// Takes an array of minCount to maxCount numbers, or an object whose first minCount names are
// required. Unknown object members are ignored, and absent optional ones leave their slot of `out`
// alone. A failure can come after some slots were written.
bool ReadNumbers(const nlohmann::ordered_json& value, const char* const* names, std::size_t minCount,
                 std::size_t maxCount, float* out) {
    if (value.is_array()) {
        if (value.size() < minCount || value.size() > maxCount) return false;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (!value.is_object()) return false;
    for (std::size_t i = 0; i < maxCount; ++i) {
        const auto member = value.find(names[i]);
        if (member == value.end()) {
            if (i < minCount) return false;
            continue;
        }
        if (!member->is_number()) return false;
        out[i] = member->get<float>();
    }
    return true;
}

}  // namespace

const SceneFields::Json* SceneFields::Find(const char* key) const {
    if (!fields_.is_object()) return nullptr;
    const auto it = fields_.find(key);
    // Only null is treated as absent; false, 0 and an empty text are real values and get read. The
    // pointer refers into the document itself.
    return it == fields_.end() || it->is_null() ? nullptr : &*it;
}

void SceneFields::Wrong(const char* key, std::string_view problem) const {
    Log::Error("#Scene# " + owner_ + ": \"" + key + "\" " + std::string(problem) + "; keeping its default");
}

void SceneFields::Read(const char* key, bool& out) const {
    const Json* value = Find(key);
    if (!value) return;
    // The kind is tested first because get<bool> throws on any other JSON type.
    if (value->is_boolean())
        out = value->get<bool>();
    else
        Wrong(key, "is not a boolean");
}

void SceneFields::Read(const char* key, int& out) const {
    const Json* value = Find(key);
    if (!value) return;
    // Without this test get<int> would quietly cut 2.5 down to 2; here it is reported and the
    // default stays.
    if (value->is_number_integer())
        out = value->get<int>();
    else
        Wrong(key, "is not a whole number");
}

void SceneFields::Read(const char* key, float& out) const {
    const Json* value = Find(key);
    if (!value) return;
    // Whole numbers pass as well, so 2 reads as 2.0.
    if (value->is_number())
        out = value->get<float>();
    else
        Wrong(key, "is not a number");
}

void SceneFields::Read(const char* key, std::string& out) const {
    const Json* value = Find(key);
    if (!value) return;
    if (value->is_string())
        out = value->get<std::string>();
    else
        Wrong(key, "is not a text");
}

void SceneFields::Read(const char* key, Vector2& out) const {
    const Json* value = Find(key);
    if (!value) return;
    static const char* const names[] = {"x", "y"};
    // A scratch copy keeps a half-read vector out of the component: [4, "b"] changes numbers[0]
    // but never `out`.
    float numbers[2] = {out.x, out.y};
    if (ReadNumbers(*value, names, 2, 2, numbers))
        out = {numbers[0], numbers[1]};
    else
        Wrong(key, "is not a 2D vector");
}

void SceneFields::Read(const char* key, Color& out) const {
    const Json* value = Find(key);
    if (!value) return;
    static const char* const names[] = {"r", "g", "b", "a"};
    // A colour without alpha gets 1, not the member's former alpha: {"r": 0, "g": 1, "b": 0}
    // becomes (0, 1, 0, 1).
    float numbers[4] = {out.r, out.g, out.b, 1};
    if (ReadNumbers(*value, names, 3, 4, numbers))
        out = {numbers[0], numbers[1], numbers[2], numbers[3]};
    else
        Wrong(key, "is not a colour");
}

}  // namespace platform
