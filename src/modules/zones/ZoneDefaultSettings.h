/*
 * Holds the build speed factors given at construction and hands them out by reference, so that
 * reference is valid only while this object lives.
 */
#pragma once

#include <vector>

#include "modules/zones/Secondary/IZoneSettings.h"

namespace modules::zones {

class ZoneDefaultSettings : public Secondary::IZoneSettings {
  public:
    explicit ZoneDefaultSettings(std::vector<float> buildSpeedFactors)
        : buildSpeedFactors_(std::move(buildSpeedFactors)) {}

    [[nodiscard]] const std::vector<float>& BuildSpeedFactors() const override { return buildSpeedFactors_; }

  private:
    std::vector<float> buildSpeedFactors_;
};

}  // namespace modules::zones
