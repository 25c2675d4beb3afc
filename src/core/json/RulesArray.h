#pragma once

#include <vector>

#include "core/json/UntypedValue.h"

namespace core::json {

// The rules library's dynamic array: a list of plain values (integers, numbers, texts, booleans, null).
// In JSON it is a plain array; see RulesArrayConverter.
class RulesArray {
  public:
    RulesArray() = default;
    explicit RulesArray(std::vector<UntypedValue> values) : values(std::move(values)) {}

    std::vector<UntypedValue> values;

    void Write(Json& out, const JsonContext& context) const;
    static RulesArray Read(const Json& in, const JsonContext& context);
};

}  // namespace core::json
