#pragma once

namespace modules::away::Secondary {

// The clock time away is measured on, in whole seconds.
class IAwayTimeService {
  public:
    virtual ~IAwayTimeService() = default;
    [[nodiscard]] virtual int GetCurrentTime() = 0;
    // When the player left; 0 or less when no start is recorded.
    [[nodiscard]] virtual int CalculateTimeAwayStartTime() = 0;
    [[nodiscard]] virtual int CalculateTimeAwayLimit() = 0;
    [[nodiscard]] virtual bool HasUnlimitedTime() = 0;
};

}  // namespace modules::away::Secondary
