#pragma once

#include "modules/zones/ZoneSubController.h"

namespace salon::rules {

class VeskoZoneController;

// Base of a salon zone's own sub-controllers; the zone owns them and drops them on Dispose.
class VeskoZoneSubController : public modules::zones::ZoneSubController {
  public:
    explicit VeskoZoneSubController(VeskoZoneController& zone);

  protected:
    VeskoZoneController& veskoZone_;
};

}  // namespace salon::rules
