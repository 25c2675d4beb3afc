#pragma once

#include <cstdint>
#include <string>

namespace framework_extras::buildings {

// One building instance; the keys are the field names. `level` is -1 while the creation runs;
// `bIsBuilding` and `bIsBoosted` hold 0 or 1.
struct BuildingDynamicModel {
    std::string id;
    std::string templateId;
    int32_t level = 0;
    int32_t storedResources = 0;
    int32_t lastProductionTime = 0;
    int32_t startBuildTime = 0;
    int32_t bIsBuilding = 0;
    int32_t bIsBoosted = 0;
    int32_t boostStartTime = 0;
    int32_t position = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("level", level);
        v("storedResources", storedResources);
        v("lastProductionTime", lastProductionTime);
        v("startBuildTime", startBuildTime);
        v("bIsBuilding", bIsBuilding);
        v("bIsBoosted", bIsBoosted);
        v("boostStartTime", boostStartTime);
        v("position", position);
    }
};

}  // namespace framework_extras::buildings
