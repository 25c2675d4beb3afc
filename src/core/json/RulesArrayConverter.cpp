/*
 * Converts a dynamic array to and from a JSON array, one UntypedValue per element and in order.
 * Write builds its own context and checks each element before writing it, while Read leaves the
 * choice of kind to UntypedValue::FromNode.
 */
#include "core/json/RulesArrayConverter.h"

#include <string>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

Json RulesArrayConverter::Write(const RulesArray& array) {
    // Elements are plain values, so no converter or tag applies to them.
    const JsonContext plain;
    Json out = Json::array();
    for (std::size_t i = 0; i < array.values.size(); ++i) {
        const UntypedValue& value = array.values[i];
        // The position counts from zero: for 1, "a", then a list, the error names element 2, and
        // the partly built array is discarded.
        if (!value.IsScalar()) {
            throw JsonError("A dynamic array holds only plain values; element " + std::to_string(i) +
                            " is a list or a record.");
        }
        Json node;
        value.Write(node, plain);
        out.push_back(std::move(node));
    }
    return out;
}

RulesArray RulesArrayConverter::Read(const Json& in) {
    // A null token is refused here too; an empty array gives an empty RulesArray.
    if (!in.is_array()) {
        throw JsonError("Expected a JSON array for a dynamic array, got " + std::string(TokenKindName(in)) +
                        ".");
    }
    RulesArray array;
    array.values.reserve(in.size());
    for (const Json& item : in) array.values.push_back(UntypedValue::FromNode(item));
    return array;
}

}  // namespace core::json
