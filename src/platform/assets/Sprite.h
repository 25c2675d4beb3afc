#pragma once

#include <string>
#include <utility>

#include "platform/assets/Asset.h"

namespace platform {

// A picture by name (headless: nothing is drawn).
class Sprite : public Asset {
  public:
    explicit Sprite(std::string name) : Asset(std::move(name)) {}
};

}  // namespace platform
