#pragma once

#include <memory>

#include "platform/objects/GameObject.h"

namespace core::mvc {

class IObjectRelated {
  public:
    virtual ~IObjectRelated() = default;
    // The view's scene object; null once it is gone.
    virtual std::shared_ptr<platform::GameObject> SceneObject() const = 0;
};

}  // namespace core::mvc
