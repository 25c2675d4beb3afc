#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/json/JsonFwd.h"

namespace core::json {

class JsonContext;

// What the service knows of one registered record type; built by JsonTypeRegistry::Register.
struct JsonTypeEntry {
    std::string tag;  // the "$type" text: "Full.Type.Name, module"
    std::type_index type = typeid(void);
    // Writes the members of the object (its most-derived address) into an object node.
    std::function<void(const void* object, Json& out, const JsonContext& context)> write;
    // Populates the object (its most-derived address) from an object node.
    std::function<void(void* object, const Json& in, const JsonContext& context)> populate;
    // A new default object, as a shared pointer to each declared type it may be read into.
    std::map<std::type_index, std::function<std::shared_ptr<void>()>> createAs;
};

}  // namespace core::json
