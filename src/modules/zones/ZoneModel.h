#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/ZoneStaticModel.h"

namespace modules::zones {

// The runtime state of one zone.
class ZoneModel {
  public:
    static constexpr int NOT_BUILT_LEVEL = 0;

    ZoneModel(std::string id_, std::shared_ptr<const ZoneStaticModel> templateModel_);
    virtual ~ZoneModel() = default;

    std::string id;                                        // unique in the zones registry
    std::shared_ptr<const ZoneStaticModel> templateModel;  // owned by the static game data; never null
    int level = NOT_BUILT_LEVEL;

    [[nodiscard]] float GetBuildDuration(int forLevel) const {
        return GetValueFromArray(templateModel->buildDuration, forLevel);
    }
    [[nodiscard]] float GetJobDuration(int forLevel) const {
        return GetValueFromArray(templateModel->jobDuration, forLevel);
    }

    // Level 1 reads entry 0; negative levels read entry 0.
    [[nodiscard]] static int ConvertLevelToIndex(int forLevel) { return forLevel < 0 ? 0 : forLevel - 1; }

    // The per-level rule of zone tables: level 0 and an empty table give the default value; other levels
    // read entry level - 1, held to the table.
    template <class T>
    [[nodiscard]] static T GetValueFromArray(const std::vector<T>& array, int forLevel) {
        if (array.empty() || forLevel == 0) return T{};
        const int last = static_cast<int>(array.size()) - 1;
        return array[static_cast<std::size_t>(std::clamp(ConvertLevelToIndex(forLevel), 0, last))];
    }
};

}  // namespace modules::zones
