#pragma once

#include "modules/timedjobs/TimedJobModel.h"

namespace modules::zones {
class ZoneController;
}

namespace modules::zones::Secondary {

// The effects attached to every job created in a zone.
class IZoneTimedJobEffectsService {
  public:
    virtual ~IZoneTimedJobEffectsService() = default;
    [[nodiscard]] virtual timedjobs::TimedJobEffects CreateEffects(ZoneController& zone) = 0;
};

}  // namespace modules::zones::Secondary
