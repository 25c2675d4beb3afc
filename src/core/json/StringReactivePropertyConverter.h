#pragma once

#include "core/json/JsonFwd.h"
#include "platform/reactive/ReactiveProperty.h"

namespace core::json {

// An observable text is its current value as a JSON string. Reading sets the existing observable, so its
// subscribers hear of a change; a null reads as the empty text.
class StringReactivePropertyConverter {
  public:
    static Json Write(const platform::StringReactiveProperty& value);
    static void Read(const Json& token, platform::StringReactiveProperty& target);
};

}  // namespace core::json
