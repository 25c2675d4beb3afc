#pragma once

#include <nlohmann/json_fwd.hpp>

namespace core::json {

// The names of the JSON service's types, for headers that only pass them by reference, declare functions
// with them or hold them by pointer. Only a unit that builds, reads or walks a document includes Json.h,
// so the document library is parsed where it is used and a change to it rebuilds those units alone.
using Json = nlohmann::ordered_json;

class IJsonSystem;
class JsonContext;
class JsonSystem;
class JsonTypeRegistry;
struct JsonTypeEntry;

}  // namespace core::json
