/*
 * Looks up members of a component's JSON fields, converts the fixed-shape kinds (booleans, texts,
 * vectors, colours) and gathers the names that no description asked for. The ReadScalar overloads
 * only answer false on a wrong kind and leave their target untouched. Logging is left to the
 * caller, which knows the key.
 */
#include "platform/scenes/SceneFieldReader.h"

#include "platform/log/Log.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform {
namespace {

// Accepts an array or an object with named members; `names` must hold maxCount entries. Entries
// past minCount may be absent and then keep what the caller put in `out`. On failure `out` can be
// partly written, as [1, "a"] stores 1 before it is refused, so callers pass a scratch array.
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
        // A null member is present but not a number, so a colour with "a": null is refused while
        // one without "a" is accepted.
        if (!member->is_number()) return false;
        out[i] = member->get<float>();
    }
    return true;
}

}  // namespace

const SceneFieldReader::Json* SceneFieldReader::Find(const char* key) const {
    if (!fields_.is_object()) return nullptr;
    const auto it = fields_.find(key);
    return it == fields_.end() || it->is_null() ? nullptr : &*it;
}

std::vector<std::string> SceneFieldReader::UnknownMembers() const {
    std::vector<std::string> unknown;
    if (!acceptAll_ && fields_.is_object()) {
        for (const auto& [key, value] : fields_.items()) {
            if (!known_.count(key)) unknown.push_back(key);
        }
    }
    // Names from nested objects follow this level's own, and AcceptAll does not hide them.
    unknown.insert(unknown.end(), nestedUnknown_.begin(), nestedUnknown_.end());
    return unknown;
}

void SceneFieldReader::Error(const char* key, std::string_view problem) const {
    Log::Error("#Scene# " + owner_ + ": \"" + key + "\" " + std::string(problem));
}

void SceneFieldReader::Wrong(const char* key, std::string_view problem) const {
    Error(key, std::string(problem) + "; keeping its default");
}

bool SceneFieldReader::ReadScalar(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool SceneFieldReader::ReadScalar(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool SceneFieldReader::ReadScalar(const Json& value, Vector2& out) {
    static const char* const names[] = {"x", "y"};
    float numbers[2] = {out.x, out.y};
    if (!ReadNumbers(value, names, 2, 2, numbers)) return false;
    out = {numbers[0], numbers[1]};
    return true;
}

bool SceneFieldReader::ReadScalar(const Json& value, Vector3& out) {
    static const char* const names[] = {"x", "y", "z"};
    float numbers[3] = {out.x, out.y, out.z};
    if (!ReadNumbers(value, names, 3, 3, numbers)) return false;
    out = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool SceneFieldReader::ReadScalar(const Json& value, Color& out) {
    static const char* const names[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 rather than at the current out.a: [0.5, 0, 0] gives (0.5, 0, 0, 1) even
    // when the member's default alpha was 0.2.
    float numbers[4] = {out.r, out.g, out.b, 1};
    if (!ReadNumbers(value, names, 3, 4, numbers)) return false;
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

}  // namespace platform
