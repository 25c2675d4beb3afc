#pragma once

#include <nlohmann/json.hpp>

namespace core::json {

// The document model of the JSON service: member order is kept as written ("$type" first, "x" before "y").
using Json = nlohmann::ordered_json;

}  // namespace core::json
