#pragma once

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

class IObjectRelated {
  public:
    virtual ~IObjectRelated() = default;
    // The view's scene object; null once it is gone.
    virtual platform::Ref<platform::GameObject> SceneObject() const = 0;
};

}  // namespace core::mvc
