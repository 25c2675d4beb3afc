#pragma once

#include "core/json/JsonFwd.h"
#include "platform/reactive/ReactiveProperty.h"

namespace core::json {

// An observable integer is its current value in JSON. Reading sets the existing observable, so its
// subscribers hear of a change; a null fails.
class IntReactivePropertyConverter {
  public:
    static Json Write(const platform::IntReactiveProperty& value);
    static void Read(const Json& token, platform::IntReactiveProperty& target);
};

}  // namespace core::json
