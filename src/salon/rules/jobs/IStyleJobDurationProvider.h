#pragma once

namespace salon::rules {

class VeskoZoneController;

// Seconds of a style job in a salon zone.
class IStyleJobDurationProvider {
  public:
    virtual ~IStyleJobDurationProvider() = default;
    // 0 without a zone.
    [[nodiscard]] virtual float GetStyleJobDuration(VeskoZoneController* zone) = 0;
};

}  // namespace salon::rules
