#pragma once

namespace modules::timedjobs::Secondary {

// Asked on every tick of a job: seconds of work per real second.
class ITimedJobSpeedFactorService {
  public:
    virtual ~ITimedJobSpeedFactorService() = default;
    [[nodiscard]] virtual float GetSpeedFactor() = 0;
};

}  // namespace modules::timedjobs::Secondary
