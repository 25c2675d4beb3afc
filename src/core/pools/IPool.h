#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/objects/Ref.h"

namespace core::pools {

// Hands out reusable scene objects of component type T and takes them back.
template <class T>
class IPool : public platform::IDisposable {
  public:
    // An active object from the pool (a new one when none is free); none when none can be made.
    virtual platform::Ref<T> Spawn() = 0;
    // Parks an object of this pool again; anything else is ignored.
    virtual void Despawn(const platform::Ref<T>& element) = 0;
};

}  // namespace core::pools
