#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "modules/zones/Secondary/IZoneSettings.h"

namespace salon::rules {

// The salon's zone settings asset: the factor of each build speed level.
class VeskoZoneSettings : public modules::zones::Secondary::IZoneSettings {
  public:
    std::vector<float> buildSpeedFactors;

    [[nodiscard]] const std::vector<float>& BuildSpeedFactors() const override { return buildSpeedFactors; }

    // Members under their field names; a missing or bad member keeps its default.
    [[nodiscard]] static VeskoZoneSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace salon::rules
