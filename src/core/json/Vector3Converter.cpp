/*
 * Writes a 3D vector as an object in the order x, y, z, each component through FloatToJson; Read
 * ignores its token and always throws.
 */
#include "core/json/Vector3Converter.h"

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

Json Vector3Converter::Write(const platform::Vector3& value) {
    Json out = Json::object();
    out["x"] = FloatToJson(value.x);
    out["y"] = FloatToJson(value.y);
    out["z"] = FloatToJson(value.z);
    return out;
}

void Vector3Converter::Read(const Json&) {
    throw JsonError("Unnecessary because CanRead is false. The type will skip the converter.");
}

}  // namespace core::json
