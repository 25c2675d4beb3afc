/*
 * Runs each whole-document operation inside Guard, so an exception from parsing, reading or
 * writing becomes a log line and an empty optional, which is then mapped to null, false or none.
 * Text goes through Parse and on to the reader templates; output is built as one Json by the
 * writer templates and dumped at the end. Merging dictionaries joins both halves: a value is
 * written to a Json node and read back into the entry already there.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/json/IJsonSystem.h"
#include "core/json/Json.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonError.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonTypeRegistry.h"
#include "core/json/JsonWriter.h"
#include "core/json/RulesArray.h"
#include "core/json/UntypedValue.h"
#include "core/json/UntypedValueJson.h"

// The bodies of IJsonSystem's reading and writing templates. Include it in the units that read or write a
// document; headers that only hold or pass the service include IJsonSystem.h.

namespace core::json {

template <class T>
std::shared_ptr<T> IJsonSystem::DeserializeObject(std::string_view rawData) const {
    return Guard("DeserializeObject",
                 [&] {
                     // For a described or polymorphic T, the text null leaves this pointer null
                     // without an error, so nothing is logged.
                     std::shared_ptr<T> made;
                     if constexpr (Describable<T> || std::is_polymorphic_v<T>) {
                         // Read like a shared member, so a creation converter or a registered "$type"
                         // applies.
                         ReadSharedObject(Parse(rawData), made, Context());
                     } else {
                         made = std::make_shared<T>();
                         ReadValue(Parse(rawData), *made, Context());
                     }
                     return made;
                 })
        .value_or(nullptr);
}

template <class T>
bool IJsonSystem::PopulateObject(std::string_view rawData, T& target) const {
    return Guard("PopulateObject",
                 [&] {
                     const Json in = Parse(rawData);
                     RefuseNull(in);
                     if constexpr (Describable<T> && std::is_polymorphic_v<T>) {
                         // By the runtime type, so a derived record's own members are read too.
                         PopulateObjectMembers(in, target, Context());
                     } else {
                         ReadValue(in, target, Context());
                     }
                     return true;
                 })
        .has_value();
}

template <class Map>
bool IJsonSystem::PopulateDictionary(Map& data, const Map& deserialized) const {
    return Guard("PopulateDictionary",
                 [&] {
                     // A private copy of the settings. Nulls are dropped so that they cannot
                     // overwrite, and tags are left out because a tag naming another type would
                     // make the reader replace the held object. With x=1, y=2 held and x=5, y=null
                     // incoming, the node is {"x":5} and the result is x=5, y=2.
                     JsonContext lenient = Context();
                     lenient.omitNulls = true;
                     lenient.writeTypeTags = false;
                     for (const auto& [key, value] : deserialized) {
                         auto existing = data.find(key);
                         if (existing == data.end()) {
                             data[key] = value;
                             continue;
                         }
                         if constexpr (detail::IsSharedPtr<typename Map::mapped_type>::value) {
                             // A null on either side leaves nothing to merge from or into. The
                             // throw ends the loop, and keys handled earlier keep their new
                             // values.
                             if (!existing->second || !value) {
                                 throw JsonError("Cannot populate a missing dictionary entry.");
                             }
                         }
                         Json node;
                         WriteValue(value, node, lenient);
                         // The ordinary settings apply on the way back in; a shared record is
                         // filled in place unless a creation converter claims its type.
                         ReadValue(node, existing->second, Context());
                     }
                     return true;
                 })
        .has_value();
}

template <class T>
std::optional<std::string> IJsonSystem::SerializeObject(const T& data) const {
    return Guard("SerializeObject", [&] {
        Json out;
        if constexpr (detail::IsSharedPtr<T>::value) {
            // A null pointer leaves the output as JSON null, which is dumped like any other
            // document and is not a failure.
            if (data) WriteObject(*data, out, Context(), false);
        } else if constexpr (Describable<T> && std::is_polymorphic_v<T>) {
            WriteObject(data, out, Context(), false);  // by the runtime type, untagged
        } else {
            WriteValue(data, out, Context());
        }
        return Dump(out);
    });
}

}  // namespace core::json
