#include "salon/game/away/AwayTimeService.h"

#include <cmath>

#include "data/save/ISaveService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/time/Primary/ITimeService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game::away {

int AwayTimeService::GetCurrentTime() { return ports_.timeService ? ports_.timeService->RealTime() : 0; }

int AwayTimeService::CalculateTimeAwayStartTime() {
    const auto record =
        ports_.saveService ? ports_.saveService->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    if (!record) return 0;
    // The boot scene saves the loaded record again before the game scene starts, which stamps the record
    // with the time of that boot. The current city's stamp is renewed only by saves made while the city
    // is loaded: it is when the player left the salon.
    const auto city = record->cities.records.find(record->currentCityLevel);
    return city != record->cities.records.end() ? city->second.timestamp : record->timestamp;
}

int AwayTimeService::CalculateTimeAwayLimit() {
    const auto configuration = ports_.staticModel
                                   ? std::dynamic_pointer_cast<rules::VeskoConfigurationStaticModel>(
                                         ports_.staticModel->GetConfiguration())
                                   : nullptr;
    const int baseHours = configuration ? configuration->baseAFKTimeInHours : 0;
    const float bonus =
        ports_.managerService ? ports_.managerService->GetUnlockedManagerBonusByType(kOfflineManagerType) : 0;
    // nearbyint under the default rounding mode rounds halves to even.
    const int bonusHours = static_cast<int>(std::nearbyint(bonus));
    return (baseHours + bonusHours) * kSecondsInHour;
}

}  // namespace salon::game::away
