#pragma once

namespace salon::rules::Secondary {

// The tavern-tick values of the currently loaded city; implemented by the game and read at each use.
class IVeskoCityPropertiesService {
  public:
    virtual ~IVeskoCityPropertiesService() = default;
    [[nodiscard]] virtual float BarTickBaseTime() const = 0;  // seconds between two ticks of a waiting client
    [[nodiscard]] virtual int BarTickBaseMoney() const = 0;   // money of one tick
    [[nodiscard]] virtual float BarTickMultiplier1Value() const = 0;
    [[nodiscard]] virtual float BarTickMultiplier2Value() const = 0;
    [[nodiscard]] virtual float BarTickMultiplier3Value() const = 0;
};

}  // namespace salon::rules::Secondary
