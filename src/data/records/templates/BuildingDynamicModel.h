#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One building instance of the building rules (table "buildings" of the player's server-side state); the
// building engine works on these very records. `level` is -1 while the creation runs. Times are whole Unix
// seconds; the two flags are integers, non-zero meaning set.
class BuildingDynamicModel {
  public:
    virtual ~BuildingDynamicModel() = default;

    std::string id;
    std::string templateId;
    int level = 0;
    int storedResources = 0;
    int lastProductionTime = 0;
    int startBuildTime = 0;
    int bIsBuilding = 0;
    int bIsBoosted = 0;
    int boostStartTime = 0;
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

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::BuildingDynamicModel);
