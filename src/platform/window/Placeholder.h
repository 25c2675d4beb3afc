#pragma once

#include <string_view>

#include "platform/values/Color.h"

namespace platform::window {

// The colour a sprite without a picture is drawn in: the same for the same name on every run, light
// enough for its dark outline and label to read on it.
Color32 PlaceholderColor(std::string_view spriteName);
// The outline and label colour of a placeholder of that fill.
Color32 PlaceholderInk(Color32 fill);

}  // namespace platform::window
