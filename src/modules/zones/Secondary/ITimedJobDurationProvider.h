#pragma once

namespace modules::zones {
class ZoneController;
}

namespace modules::zones::Secondary {

// Seconds of a typed job in a zone.
class ITimedJobDurationProvider {
  public:
    virtual ~ITimedJobDurationProvider() = default;
    [[nodiscard]] virtual float GetJobDuration(ZoneController& zone, int type) = 0;
};

}  // namespace modules::zones::Secondary
