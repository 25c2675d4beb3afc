#pragma once

#include <cstdint>
#include <string>

namespace server::protocol {

// A building of a user as the server stores it and replies send it. `level` is the level reached (-1 while
// the creation runs); with `bIsBuilding` set the building is on its way to the next level. Times are Unix
// seconds.
struct BuildingRecord {
    std::string id;
    std::string templateId;
    int level = 0;
    int storedResources = 0;
    std::int64_t lastProductionTime = 0;
    std::int64_t startBuildTime = 0;
    int bIsBuilding = 0;
    int bIsBoosted = 0;
    std::int64_t boostStartTime = 0;
    int position = 0;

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

}  // namespace server::protocol
