#pragma once

#include <vector>

#include "modules/zones/Secondary/IZoneSettings.h"

namespace modules::zones {

class ZoneDefaultSettings : public Secondary::IZoneSettings {
  public:
    explicit ZoneDefaultSettings(std::vector<float> buildSpeedFactors)
        : _buildSpeedFactors(std::move(buildSpeedFactors)) {}

    [[nodiscard]] const std::vector<float>& BuildSpeedFactors() const override { return _buildSpeedFactors; }

  private:
    std::vector<float> _buildSpeedFactors;
};

}  // namespace modules::zones
