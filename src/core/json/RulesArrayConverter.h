#pragma once

#include "core/json/Json.h"
#include "core/json/RulesArray.h"

namespace core::json {

// A dynamic array is written as a JSON array of its elements, each a plain value; an element that is a list
// or a record makes the write fail. Reading takes a JSON array of untyped values (integers as 64-bit
// integers, fractions as doubles, texts, booleans, null).
class RulesArrayConverter {
  public:
    static Json Write(const RulesArray& array);
    static RulesArray Read(const Json& in);
};

}  // namespace core::json
