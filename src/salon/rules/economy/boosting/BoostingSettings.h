#pragma once

#include <nlohmann/json_fwd.hpp>

namespace salon::rules {

// The tap-to-boost tuning asset.
struct BoostingSettings {
    float baseEnergy = 0;  // the maximum and starting energy
    float energyPerTap = 0;
    float boostDurationPerTap = 0;  // seconds of boost one tap buys
    float movementSpeedBonus = 0;   // the movement speed factor handed to the game
    float jobSpeedBonus = 0;        // extra job progress over one tap's duration
    float energyRecoveryPerSecond = 0;

    // Members under their field names; a missing or bad member keeps its default.
    [[nodiscard]] static BoostingSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace salon::rules
