#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
}

namespace platform::fsm::detail {

using Json = nlohmann::ordered_json;

// Reads a constant of a machine file into `out`; false (and `out` untouched) when the JSON has another form.
// Vectors and rotations are arrays ([x, y], [x, y, z], [x, y, z, w]) or objects with those members.
bool ReadConstant(const Json& json, int& out);
bool ReadConstant(const Json& json, float& out);
bool ReadConstant(const Json& json, bool& out);
bool ReadConstant(const Json& json, std::string& out);
bool ReadConstant(const Json& json, Vector2& out);
bool ReadConstant(const Json& json, Vector3& out);
bool ReadConstant(const Json& json, Quaternion& out);
// Scene objects have no constant form in a machine file: only null (none).
bool ReadConstant(const Json& json, Ref<GameObject>& out);

// What the forms above expect, for error lines ("an integer", "[x, y, z]", ...).
template <class T>
const char* ExpectedForm();

}  // namespace platform::fsm::detail
