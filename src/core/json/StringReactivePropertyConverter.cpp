/*
 * Maps an observable text to a JSON string and back, working on the caller's observable when
 * reading.
 */
#include "core/json/StringReactivePropertyConverter.h"

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

Json StringReactivePropertyConverter::Write(const platform::StringReactiveProperty& value) {
    return value.Value();
}

void StringReactivePropertyConverter::Read(const Json& token, platform::StringReactiveProperty& target) {
    // The kind is checked before the target is touched, so a refused token leaves the old text in
    // place.
    if (!token.is_null() && !token.is_string()) {
        throw JsonError("Unexpected token " + std::string(TokenKindName(token)) +
                        " when reading an observable text.");
    }
    target.SetValue(token.is_null() ? std::string() : token.get<std::string>());
}

}  // namespace core::json
