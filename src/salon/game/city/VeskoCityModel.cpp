/*
 * Counts the built cutting chairs of each work area into a map that the capacity getters read. The
 * counts do not follow the zones by themselves: UpdateEmployeeCapacity has to run after zones
 * change, and until its first run each capacity is 0.
 */
#include "salon/game/city/VeskoCityModel.h"

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::city {

namespace {
constexpr const char* kCuttingChairType = "ChairCut";
}

VeskoCityModel::VeskoCityModel(int level, std::shared_ptr<const modules::city::CityStaticModel> staticModel,
                               std::shared_ptr<modules::zones::Primary::IZonesSystem> zones,
                               SpawnRateUpdate updateSpawnRate)
    : CityModel(level, staticModel),
      veskoStaticModel(std::dynamic_pointer_cast<const rules::VeskoCityStaticModel>(staticModel)),
      zones_(std::move(zones)),
      updateSpawnRate_(std::move(updateSpawnRate)) {}

void VeskoCityModel::UpdateEmployeeCapacity() {
    employeeCapicityByArea_.clear();
    // Zone records hold their work area as text, so the enum's name is what gets compared, while
    // its value becomes the map key.
    for (const auto& [area, name] : JsonEnumNames(rules::eWorkAreaType{})) {
        if (area == rules::eWorkAreaType::None) continue;
        int capacity = 0;
        if (zones_) {
            for (const auto& zone : zones_->Zones()) {
                const auto salonZone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zone);
                if (!salonZone || !salonZone->IsBuilt()) continue;
                const auto& record = salonZone->StaticModel();
                if (record.zoneType == kCuttingChairType && record.workArea == name) ++capacity;
            }
        }
        // Areas without chairs are stored too, with 0, so the map lists each named area except
        // None.
        employeeCapicityByArea_[area] = capacity;
    }
    // Comes last because the spawner's update reads the total from this map; called earlier it
    // would see a partial count.
    if (updateSpawnRate_) updateSpawnRate_();
}

int VeskoCityModel::GetCapacityInArea(rules::eWorkAreaType area) const {
    const auto it = employeeCapicityByArea_.find(area);
    return it == employeeCapicityByArea_.end() ? 0 : it->second;
}

int VeskoCityModel::TotalEmployeeCapacity() const {
    int total = 0;
    for (const auto& [area, capacity] : employeeCapicityByArea_) total += capacity;
    return total;
}

}  // namespace salon::game::city
