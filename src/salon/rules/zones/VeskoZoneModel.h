#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/ZoneModel.h"
#include "salon/rules/zones/VeskoZoneStaticModel.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

// The runtime state of a salon zone over the module's zone model.
class VeskoZoneModel : public modules::zones::ZoneModel {
  public:
    static constexpr int NO_STYLE = -1;

    // The work area is resolved once: None, and any text naming no work area, is ZezuvIder.
    VeskoZoneModel(std::string id, std::shared_ptr<const VeskoZoneStaticModel> staticModel);

    std::shared_ptr<const VeskoZoneStaticModel> zoneStaticModel;  // the module's templateModel, typed
    bool isUnlocked_ = false;
    int CurrentStyle = NO_STYLE;
    eWorkAreaType WorkArea = eWorkAreaType::ZezuvIder;

    [[nodiscard]] eZoneType ZoneType() const;
    [[nodiscard]] int NextLevel() const { return std::clamp(level + 1, 0, zoneStaticModel->maxLevel); }
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked_; }
    [[nodiscard]] double GetStyleMoneyCost(int style) const;
    [[nodiscard]] std::string GetStyleName(int styleIndex) const;

    // The style tables' rule: the entry at the index held to the array; the default value for an empty
    // array. Build and job durations keep the module's zone table rule (entry level - 1).
    template <class T>
    [[nodiscard]] static T GetValueFromArrayWithIndex(const std::vector<T>& array, int index) {
        if (array.empty()) return T{};
        const int last = static_cast<int>(array.size()) - 1;
        return array[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }
};

}  // namespace salon::rules
