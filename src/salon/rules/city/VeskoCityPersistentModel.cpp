/*
 * Converts the saved cities between a map keyed by number and a JSON object keyed by the number's
 * text. Write emits one member per city; Read parses each key, fills a fresh record and stores it
 * once it is complete. The JsonAdapter functions at the end just forward, so the rules on keys and
 * errors live in VeskoCityRecords.
 */
#include "salon/rules/city/VeskoCityPersistentModel.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "platform/log/Log.h"

namespace salon::rules {
namespace {

using core::json::Json;

// The whole text must be one int: "12" gives 12, while "12a", " 12", "+12" and a number too large
// for int fail. "-3" and "007" pass, the latter as 7.
bool ParseCityNumber(const std::string& text, int& number) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && last == end;
}

}  // namespace

Json VeskoCityRecords::Write(const VeskoCityRecords& cities) {
    const core::json::JsonContext context;
    Json out = Json::object();
    auto& entries = out.get_ref<Json::object_t&>();
    entries.reserve(cities.records.size());
    for (const auto& [number, city] : cities.records) {
        Json entry = Json::object();
        core::json::WriteRecordMembers(city, entry, context);
        // Appended without a search for duplicates, which is fine because map keys are unique;
        // cities come out in ascending order.
        entries.emplace_back(std::to_string(number), std::move(entry));
    }
    return out;
}

// Null empties the map, but an object merges into it: cities it does not mention keep their
// records. A throw midway leaves the cities read before it in place.
void VeskoCityRecords::Read(const Json& in, VeskoCityRecords& cities) {
    if (in.is_null()) {
        cities.records.clear();
        return;
    }
    if (!in.is_object()) throw core::json::JsonError("The saved cities are not an object.");
    const core::json::JsonContext context;
    for (const auto& [key, entry] : in.items()) {
        int number = 0;
        if (!ParseCityNumber(key, number)) {
            platform::Log::Error("#Save# The saved city '" + key +
                                 "' has no city number as its key; it is skipped.");
            continue;
        }
        if (!entry.is_object()) throw core::json::JsonError("The saved city " + key + " is not an object.");
        VeskoCityPersistentModel city;
        try {
            core::json::JsonReader reader(entry, context);
            city.Describe(reader);
        } catch (core::json::JsonError& error) {
            // Adds the city key to the error's path, and the bare throw passes on that same
            // changed error.
            error.PrependPath(key);
            throw;
        }
        // A zone map cannot be assigned, only moved into a new entry.
        cities.records.erase(number);
        // emplace does not overwrite an existing key, hence the erase. If "7" and "007" both
        // occur, the later one wins.
        cities.records.emplace(number, std::move(city));
    }
}

}  // namespace salon::rules

core::json::Json core::json::JsonAdapter<salon::rules::VeskoCityRecords>::Write(
    const salon::rules::VeskoCityRecords& cities) {
    return salon::rules::VeskoCityRecords::Write(cities);
}

void core::json::JsonAdapter<salon::rules::VeskoCityRecords>::Read(const Json& in,
                                                                   salon::rules::VeskoCityRecords& cities) {
    salon::rules::VeskoCityRecords::Read(in, cities);
}
