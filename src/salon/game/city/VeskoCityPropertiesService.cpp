/*
 * Each getter asks CurrentRecord for the loaded city's record and picks one value from it. Nothing
 * is cached, so after a city change the next call reads the new record. The local shared pointer
 * keeps the record alive during the read.
 */
#include "salon/game/city/VeskoCityPropertiesService.h"

#include "modules/city/CityController.h"

namespace salon::game::city {

// Also null when the city has no model yet or its record is not the salon's type, so the getters
// answer 0 in those cases as well.
std::shared_ptr<const rules::VeskoCityStaticModel> VeskoCityPropertiesService::CurrentRecord() const {
    const auto city = cities_ ? cities_->CurrentLoadedCity() : nullptr;
    if (!city || !city->Model()) return nullptr;
    return std::dynamic_pointer_cast<const rules::VeskoCityStaticModel>(city->Model()->staticModel);
}

float VeskoCityPropertiesService::BarTickBaseTime() const {
    const auto record = CurrentRecord();
    return record ? record->barTickBaseTime : 0;
}

int VeskoCityPropertiesService::BarTickBaseMoney() const {
    const auto record = CurrentRecord();
    return record ? record->barTickBaseMoney : 0;
}

float VeskoCityPropertiesService::BarTickMultiplier1Value() const {
    const auto record = CurrentRecord();
    return record ? record->barTickMultiplier1Value : 0;
}

float VeskoCityPropertiesService::BarTickMultiplier2Value() const {
    const auto record = CurrentRecord();
    return record ? record->barTickMultiplier2Value : 0;
}

float VeskoCityPropertiesService::BarTickMultiplier3Value() const {
    const auto record = CurrentRecord();
    return record ? record->barTickMultiplier3Value : 0;
}

}  // namespace salon::game::city
