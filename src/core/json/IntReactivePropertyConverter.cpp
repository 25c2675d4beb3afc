/*
 * Converts an observable integer to and from a plain JSON number, refusing null with its own
 * message before the integer conversion.
 */
#include "core/json/IntReactivePropertyConverter.h"

#include <string>

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

Json IntReactivePropertyConverter::Write(const platform::IntReactiveProperty& value) { return value.Value(); }

void IntReactivePropertyConverter::Read(const Json& token, platform::IntReactiveProperty& target) {
    if (token.is_null()) throw JsonError("Unexpected token Null when reading an observable integer.");
    // ReadInteger runs first, so if it throws, the observable has not been touched.
    target.SetValue(ReadInteger<int>(token));
}

}  // namespace core::json
