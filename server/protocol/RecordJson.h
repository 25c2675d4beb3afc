#pragma once

#include "core/json/Json.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonWriter.h"

namespace server::protocol {

// The JSON form of a reply record, written by its Describe. No type tags: the server's records are plain.
template <class T>
[[nodiscard]] core::json::Json ToJson(const T& record) {
    static const core::json::JsonContext context;
    core::json::Json out;
    core::json::WriteValue(record, out, context);
    return out;
}

}  // namespace server::protocol
