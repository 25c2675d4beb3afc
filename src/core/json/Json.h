#pragma once

#include "core/json/JsonFwd.h"
#include "platform/json/JsonDocument.h"

// The document model of the JSON service (core::json::Json, declared in JsonFwd.h): member order is kept as
// written ("$type" first, "x" before "y").
