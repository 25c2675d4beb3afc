#pragma once

#include "modules/zones/Secondary/IZoneTimedJobEffectsService.h"

namespace modules::zones {

// No effects for any zone.
class ZoneTimedJobEffectsDefaultService : public Secondary::IZoneTimedJobEffectsService {
  public:
    [[nodiscard]] timedjobs::TimedJobEffects CreateEffects(ZoneController&) override { return {}; }
};

}  // namespace modules::zones
