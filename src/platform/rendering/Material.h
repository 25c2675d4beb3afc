#pragma once

#include <string>
#include <utility>

#include "platform/assets/Asset.h"

namespace platform::rendering {

// A material asset: what a renderer draws with. Only its name matters headless.
class Material : public Asset {
  public:
    explicit Material(std::string name) : Asset(std::move(name)) {}
};

}  // namespace platform::rendering
