/*
 * Reads the first row of a card's "prices" into its fragments table and holds the JSON code of the
 * card definition.
 */
#include "modules/cards/CardStaticModel.h"

#include <cmath>

#include "core/json/IJsonSystemJson.h"
#include "core/json/Json.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonError.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

void core::json::JsonAdapter<modules::cards::CardPricesSetter>::Read(
    const Json& in, modules::cards::CardPricesSetter& target) {
    // Null keeps the table already read, whereas an empty list replaces it with an empty one.
    if (in.is_null()) return;
    if (!in.is_array()) throw JsonError("\"prices\" is not a list of rows");
    std::vector<int> fragments;
    if (!in.empty()) {
        const Json& row = in.front();
        if (!row.is_array()) throw JsonError("\"prices\" row 0 is not a list of numbers");
        for (const Json& price : row) {
            // For example, [[2.5, 3.5, 4.2]] gives 2, 4, 4.
            if (!price.is_number()) throw JsonError("\"prices\" row 0 holds a value that is not a number");
            // The default rounding mode sends halves to the even neighbour.
            fragments.push_back(static_cast<int>(std::nearbyint(price.get<double>())));
        }
    }
    // Assigned only after the whole row has been read, so a bad value throws without changing the
    // table.
    target.fragmentsToLevelUp = std::move(fragments);
}

core::json::Json core::json::JsonAdapter<modules::cards::CardPricesSetter>::Write(
    const modules::cards::CardPricesSetter&) {
    return nullptr;
}

SALON_JSON_RECORD_UNIT(modules::cards::CardStaticModel);
SALON_JSON_DOCUMENT_UNIT(modules::cards::CardStaticModel);
