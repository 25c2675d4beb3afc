/*
 * Turns a city number into a record id and looks it up in game data fetched anew through the
 * callback on each call, so a missing callback or missing data reads as an empty table.
 */
#include "salon/game/city/CityStaticModelsService.h"

#include <cstdio>

#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::city {

std::string CityStaticModelsService::CityId(int cityNumber) {
    // Two digits are a minimum, not a limit: 3 gives CITY_03 and 123 gives CITY_123.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", cityNumber);
    return std::string("CITY_") + digits;
}

int CityStaticModelsService::CitiesCount() const {
    const auto data = gameData_ ? gameData_() : nullptr;
    return data ? static_cast<int>(data->cities.size()) : 0;
}

std::shared_ptr<const modules::city::CityStaticModel> CityStaticModelsService::FindCityStaticModel(
    int cityNumber) const {
    const std::string id = CityId(cityNumber);
    const auto data = gameData_ ? gameData_() : nullptr;
    if (const auto record = data ? data->GetCity(id) : nullptr) return record;
    platform::Log::Error("#City# No city found with id: " + id);
    return nullptr;
}

}  // namespace salon::game::city
