#pragma once

#include <functional>

namespace salon::game::boosters {

// The server's drone gems: "/User/DroneKill" draws the prize and holds it, "/User/DroneClaim" credits it
// to the player's account record.
class IVipGemsServer {
  public:
    virtual ~IVipGemsServer() = default;
    virtual void CalculateVipGems(std::function<void(int prizeGems)> onSuccess,
                                  std::function<void()> onFail) = 0;
    virtual void ClaimVipGems(std::function<void()> onSuccess, std::function<void()> onFail) = 0;
};

}  // namespace salon::game::boosters
