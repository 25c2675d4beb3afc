#pragma once

#include "core/json/JsonFwd.h"
#include "platform/values/DateTime.h"

namespace core::json {

// Dates in documents are whole seconds since 1970-01-01 00:00:00 as a JSON integer.
class UnixDateTimeConverter {
  public:
    // Fails with "Unix epoc starts January 1st, 1970" for a date before the epoch; a fraction of a second
    // is dropped.
    static Json Write(const platform::DateTime& date);
    // Only an integer token reads; anything else (null, a string, a fractional number) fails with
    // "Unexpected token parsing date. Expected Integer, got <kind>.".
    static platform::DateTime Read(const Json& token);
};

}  // namespace core::json
