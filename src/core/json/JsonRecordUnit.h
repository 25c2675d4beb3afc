#pragma once

#include "core/json/JsonFwd.h"

namespace core::json {

// The walk of a record's Describe, once to write and once to read. Every path of the service that writes
// or reads a record's members goes through these two, so a record may have them compiled once in a unit of
// its own (see SALON_JSON_RECORD_IN_OWN_UNIT below). Defined in JsonWriter.h and JsonReader.h.

// Writes the members of a record (not its tag) into `out`, which becomes an object.
template <class T>
void WriteRecordMembers(const T& record, Json& out, const JsonContext& context);

// Reads the members present in the object `in` into the record; absent ones keep their values, unknown ones
// are skipped.
template <class T>
void ReadRecordMembers(const Json& in, T& record, const JsonContext& context);

}  // namespace core::json

// A large record's reading and writing instantiate the converters of every member it holds, nested records
// included. Declared with SALON_JSON_RECORD_IN_OWN_UNIT(Type) after the record in its header, they are
// compiled only in the one unit that says SALON_JSON_RECORD_UNIT(Type) (after including JsonReader.h and
// JsonWriter.h); every other unit that reads or writes the record calls that unit's copy.
#define SALON_JSON_RECORD_IN_OWN_UNIT(Type)                                                    \
    extern template void core::json::WriteRecordMembers<Type>(const Type&, core::json::Json&,  \
                                                              const core::json::JsonContext&); \
    extern template void core::json::ReadRecordMembers<Type>(const core::json::Json&, Type&,   \
                                                             const core::json::JsonContext&)

#define SALON_JSON_RECORD_UNIT(Type)                                                    \
    template void core::json::WriteRecordMembers<Type>(const Type&, core::json::Json&,  \
                                                       const core::json::JsonContext&); \
    template void core::json::ReadRecordMembers<Type>(const core::json::Json&, Type&,   \
                                                      const core::json::JsonContext&)
