#pragma once

#include <functional>
#include <map>
#include <memory>

#include "modules/city/CityModel.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/city/VeskoCityStaticModel.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::city {

// The salon's city at run time: the city record and the employee capacity of each work area (its number
// of built cutting chairs).
class VeskoCityModel : public modules::city::CityModel {
  public:
    // Called after each recount so the client spawner can follow the new capacity; may be empty.
    using SpawnRateUpdate = std::function<void()>;

    VeskoCityModel(int level, std::shared_ptr<const modules::city::CityStaticModel> staticModel,
                   std::shared_ptr<modules::zones::Primary::IZonesSystem> zones,
                   SpawnRateUpdate updateSpawnRate = {});

    // The city record as the salon's record; null when the record is not one.
    std::shared_ptr<const rules::VeskoCityStaticModel> veskoStaticModel;

    void UpdateEmployeeCapacity();
    // The capacity of a work area; 0 for an area with no entry.
    [[nodiscard]] int GetCapacityInArea(rules::eWorkAreaType area) const;
    [[nodiscard]] int TotalEmployeeCapacity() const;
    [[nodiscard]] float BarTickBaseTime() const {
        return veskoStaticModel ? veskoStaticModel->barTickBaseTime : 0;
    }
    [[nodiscard]] int BarTickBaseMoney() const {
        return veskoStaticModel ? veskoStaticModel->barTickBaseMoney : 0;
    }

    [[nodiscard]] const std::map<rules::eWorkAreaType, int>& employeeCapicityByArea() const {
        return employeeCapicityByArea_;
    }

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
    SpawnRateUpdate updateSpawnRate_;
    std::map<rules::eWorkAreaType, int> employeeCapicityByArea_;
};

}  // namespace salon::game::city
