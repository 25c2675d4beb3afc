#pragma once

#include "platform/objects/Ref.h"
#include "salon/rules/vfx/eVfxType.h"

namespace salon::rules {

class Vfx;

class IVfxEventsListener {
  public:
    virtual ~IVfxEventsListener() = default;
    // The effect's particles have stopped.
    virtual void OnVfxStopped(eVfxType type, const platform::Ref<Vfx>& vfx) = 0;
};

}  // namespace salon::rules
