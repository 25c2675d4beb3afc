#pragma once

#include "platform/objects/Ref.h"
#include "salon/rules/vfx/eVfxType.h"

namespace salon::rules {

class Vfx;

class IVfxService {
  public:
    virtual ~IVfxService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // An active instance, returned to its pool by itself when its particles stop; none, logged, for a type
    // without template.
    virtual platform::Ref<Vfx> SpawnVfx(eVfxType type) = 0;
    virtual void DespawnVfx(eVfxType type, const platform::Ref<Vfx>& vfx) = 0;
};

}  // namespace salon::rules
