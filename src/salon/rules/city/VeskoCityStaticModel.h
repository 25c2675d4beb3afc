#pragma once

#include "core/json/JsonRecordUnit.h"
#include "modules/city/CityStaticModel.h"

namespace salon::rules {

// One city of the game data's city table with the salon's per-city economy constants.
struct VeskoCityStaticModel : modules::city::CityStaticModel {
    float baseClientsPerHourA = 0;  // lower bound of the base client arrivals per game hour
    float baseClientsPerHourB = 0;  // upper bound
    float extraChairsBonus = 0;     // extra arrival factor per employee place beyond the first
    float itemAPrice = 0;           // the selling stand's first item
    float itemBPrice = 0;           // its second item
    float shampooTimeBonus = 0;     // fraction taken off a style job after a shampoo
    float barTickBaseTime = 0;      // seconds between two coffee-shop ticks of a waiting client
    int barTickBaseMoney = 0;       // money of one tick
    float barTickMultiplier1Value = 0;
    float barTickMultiplier2Value = 0;
    float barTickMultiplier3Value = 0;

    template <class V>
    void Describe(V& v) {
        CityStaticModel::Describe(v);
        v("base_clients_per_hour_A", baseClientsPerHourA);
        v("base_clients_per_hour_B", baseClientsPerHourB);
        v("extra_chairs_bonus", extraChairsBonus);
        v("item_a_price", itemAPrice);
        v("item_b_price", itemBPrice);
        v("shampoo_time_bonus", shampooTimeBonus);
        v("bar_tick_base_time", barTickBaseTime);
        v("bar_tick_base_money", barTickBaseMoney);
        v("bar_tick_multiplier_1_value", barTickMultiplier1Value);
        v("bar_tick_multiplier_2_value", barTickMultiplier2Value);
        v("bar_tick_multiplier_3_value", barTickMultiplier3Value);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoCityStaticModel);
