/*
 * Writes a 2D vector as an object with x before y, using the same FloatToJson conversion as plain
 * float members; Read throws whatever the token.
 */
#include "core/json/Vector2Converter.h"

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

Json Vector2Converter::Write(const platform::Vector2& value) {
    Json out = Json::object();
    out["x"] = FloatToJson(value.x);
    out["y"] = FloatToJson(value.y);
    return out;
}

void Vector2Converter::Read(const Json&) {
    throw JsonError("Unnecessary because CanRead is false. The type will skip the converter.");
}

}  // namespace core::json
