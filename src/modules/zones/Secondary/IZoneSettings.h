#pragma once

#include <vector>

namespace modules::zones::Secondary {

class IZoneSettings {
  public:
    virtual ~IZoneSettings() = default;
    // The factor of each build speed level.
    [[nodiscard]] virtual const std::vector<float>& BuildSpeedFactors() const = 0;
};

}  // namespace modules::zones::Secondary
