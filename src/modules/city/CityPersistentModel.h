#pragma once

#include <map>
#include <memory>
#include <string>

#include "modules/currency/CurrencySaveModel.h"
#include "modules/zones/ZoneSaveModel.h"

namespace modules::city {

struct CitySummaryPersistentModel {
    double hourlyIncome = 0;
    float totalProgress = 0;

    virtual ~CitySummaryPersistentModel() = default;

    template <class V>
    void Describe(V& v) {
        v("hourlyIncome", hourlyIncome);
        v("totalProgress", totalProgress);
    }
};

// One city's part of the save document, over the game's zone save record type and the map that holds
// those records by zone id.
template <class ZoneSave = zones::ZoneSaveModel,
          class ZoneMap = std::map<std::string, std::shared_ptr<ZoneSave>>>
struct CityPersistentModel {
    static constexpr const char* kCurrencyType = "Money";

    int timestamp = 0;  // server time in whole seconds when the record was built
    ZoneMap zones;
    currency::CurrencySaveModel currency;
    CitySummaryPersistentModel sumaryPersistentModel;

    CityPersistentModel() : CityPersistentModel(0) {}
    // A new city's record: its money at `initialMoney` (pending 0).
    explicit CityPersistentModel(double initialMoney) {
        currency.currencyType = kCurrencyType;
        currency.amount = initialMoney;
        currency.accumulatedAmount = initialMoney;
        currency.lifetimeAmount = initialMoney;
    }
    virtual ~CityPersistentModel() = default;

    template <class V>
    void Describe(V& v) {
        v("timestamp", timestamp);
        v("zones", zones);
        v("currency", currency);
        v("sumaryPersistentModel", sumaryPersistentModel);
    }
};

}  // namespace modules::city
