#pragma once

#include <memory>

namespace modules::zones {

class ZoneController;

// Base of a zone's sub-controllers. The zone owns its sub-controllers and drops them on Dispose, so the
// reference to it stays valid for their whole life; anything else refers to them weakly.
class ZoneSubController : public std::enable_shared_from_this<ZoneSubController> {
  public:
    explicit ZoneSubController(ZoneController& zone_) : zone(zone_) {}
    virtual ~ZoneSubController() = default;
    ZoneSubController(const ZoneSubController&) = delete;
    ZoneSubController& operator=(const ZoneSubController&) = delete;

  protected:
    ZoneController& zone;
};

}  // namespace modules::zones
