/*
 * Carries the saved game into the live services when a city is loaded. TryLoadPersistentModel
 * picks the record of the current city level, or makes a new one with starting money, and
 * LoadCityRecord spreads either kind over money, zones and employee capacity. Missing services are
 * skipped one by one, so the rest still load.
 */
#include "salon/game/city/CityPersistentDataService.h"

#include "data/save/ISaveService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/city/Secondary/ICityStaticModelsService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/log/Log.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/economy/MoneyPersistenceService.h"
#include "salon/game/economy/ReputationPersistenceService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"

namespace salon::game::city {

// True means a saved city was restored. False covers both no game record, where nothing is loaded,
// and a first visit to this level, where a fresh record has been loaded.
bool CityPersistentDataService::TryLoadPersistentModel() {
    const auto root =
        ports_.saveService ? ports_.saveService->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    if (!root) {
        platform::Log::Error("#City# The save holds no game record; the city starts new");
        return false;
    }
    // Reputation is taken from the root record, not from a city's, so it is handed over before the
    // city is chosen and also carries into a new one.
    if (ports_.reputationPersistence)
        ports_.reputationPersistence->Save(std::make_shared<rules::ReputationSaveModel>(root->reputation));

    const auto saved = root->cities.records.find(root->currentCityLevel);
    if (saved != root->cities.records.end()) {
        LoadCityRecord(saved->second);
        if (ports_.timeService) {
            // Game time is restored just for a saved city, after its record is loaded; the zero
            // tick then runs the time service once without adding time.
            ports_.timeService->SetGameTime(root->gameTime);
            ports_.timeService->Tick(0);
        }
        return true;
    }

    const auto cityRecord = ports_.cityStaticModels
                                ? ports_.cityStaticModels->FindCityStaticModel(root->currentCityLevel)
                                : nullptr;
    // The city's static record sets the starting money; a level without one starts with 0.
    const rules::VeskoCityPersistentModel fresh(cityRecord ? cityRecord->initialMoney : 0.0);
    UpdateEmployeeCapacity();
    LoadCityRecord(fresh);
    return false;
}

void CityPersistentDataService::LoadCityRecord(const rules::VeskoCityPersistentModel& record) {
    if (ports_.moneyPersistence)
        ports_.moneyPersistence->Save(
            std::make_shared<modules::currency::CurrencySaveModel>(record.currency));
    // Has to follow the money hand-over above, or the currency service would load before this
    // record's money is in the persistence service.
    if (ports_.currencyService) ports_.currencyService->Load();
    if (ports_.zonesSaveService) {
        rules::Secondary::IZonesSystemSaveService::Records zones;
        // Null zone records are left out, so the zones service gets no empty entries.
        for (const auto& [id, zone] : record.zones.records)
            if (zone) zones.emplace(id, zone);
        ports_.zonesSaveService->Load(zones);
    }
    // Repeated after the zones are loaded, so the capacity is worked out again with them in place.
    UpdateEmployeeCapacity();
}

void CityPersistentDataService::UpdateEmployeeCapacity() {
    // The city system is held weakly; if it is gone, no city is loaded or the model is of another
    // kind, the capacity is left alone.
    const auto cities = ports_.citySystem.lock();
    const auto city = cities ? cities->CurrentLoadedCity() : nullptr;
    if (!city) return;
    if (const auto model = std::dynamic_pointer_cast<VeskoCityModel>(city->Model()))
        model->UpdateEmployeeCapacity();
}

}  // namespace salon::game::city
