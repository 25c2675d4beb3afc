#pragma once

#include <string>
#include <utility>

#include "platform/objects/Object.h"

namespace platform {

// A named asset that is not a scene object (a sprite, a sprite atlas). Unloading it makes every Ref to it
// read none, as the engine does for assets unloaded with their bundle.
class Asset : public Object {
  public:
    explicit Asset(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    void Unload() { MarkDestroyed(); }

  private:
    std::string name_;
};

}  // namespace platform
