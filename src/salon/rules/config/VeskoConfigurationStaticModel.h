#pragma once

#include "core/json/JsonRecordUnit.h"
#include "data/gamedata/ConfigurationStaticModel.h"

namespace salon::rules {

// The salon's configuration record of the static game data: the core fields and the offline-earnings
// rules.
class VeskoConfigurationStaticModel : public data::gamedata::ConfigurationStaticModel {
  public:
    int baseAFKTimeInHours = 0;             // longest paid time away, before the managers' extra hours
    float simulationCurrencyReduction = 0;  // offline money and reputation are multiplied by 1 - value
    float simulationClientsReduction = 0;   // offline cuts and visits are multiplied by 1 - value
    int multiplyOfflineCost = 0;            // gems price of the tripled welcome-back income

    template <class V>
    void Describe(V& v) {
        ConfigurationStaticModel::Describe(v);
        v("base_AFK_time_in_hours", baseAFKTimeInHours);
        v("simulation_currency_reduction", simulationCurrencyReduction);
        v("simulation_clients_reduction", simulationClientsReduction);
        v("multiply_offline_cost", multiplyOfflineCost);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoConfigurationStaticModel);
