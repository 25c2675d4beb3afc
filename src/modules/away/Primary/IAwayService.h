#pragma once

#include <memory>

#include "modules/away/Secondary/IAwaySimulationResult.h"

namespace modules::away::Primary {

// How long the player has been away, and the simulation of that time.
class IAwayService {
  public:
    virtual ~IAwayService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Now minus the start of the time away; negative when the clock reads earlier than the start.
    [[nodiscard]] virtual int CalculateRealTimeAway() = 0;
    // The real time away held to the limit.
    [[nodiscard]] virtual int CalculateLimitedTimeAway() = 0;
    [[nodiscard]] virtual int CalculateTimeAwayLimit() = 0;
    [[nodiscard]] virtual std::shared_ptr<Secondary::IAwaySimulationResult> SimulateGame(int seconds) = 0;
};

}  // namespace modules::away::Primary
