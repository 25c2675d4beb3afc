#pragma once

#include <string>
#include <vector>

namespace modules::zones {

// One zone template of the static game data.
struct ZoneStaticModel {
    std::string id;
    std::string localizationKey;
    std::string zoneType;  // free type name zones are found by
    int maxLevel = 0;
    std::vector<float> buildDuration;  // seconds to build up to a level, per-level rule of ZoneModel
    std::vector<float> jobDuration;    // seconds of a zone job at a level, same rule
    std::vector<int> visualLevels;     // entry k is the visual level of level k + 1
    // The zone's owner, not the module, shows its current level.
    bool manualLoad = false;

    virtual ~ZoneStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("localization_key", localizationKey);
        v("type", zoneType);
        v("max_level", maxLevel);
        v("build_duration", buildDuration);
        v("job_duration", jobDuration);
        v("visual_levels", visualLevels);
        v("manual_load", manualLoad);
    }
};

}  // namespace modules::zones
