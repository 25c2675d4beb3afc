#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// The campaign record of the game data's marketing table; both arrays are indexed by investment steps.
struct MarketingStaticModel {
    static constexpr const char* MODEL_ID = "CAMPAIGN_00";

    std::string id;
    std::vector<float> totalMoney;       // price per number of steps
    std::vector<int> adittionalClients;  // extra clients a day per number of steps
    int baseDuration = 0;                // seconds without videos
    int durationPerAd = 0;               // seconds one video adds
    int maxAds = 0;                      // videos one campaign counts at most

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("total_money", totalMoney);
        v("additional_clients", adittionalClients);
        v("base_duration", baseDuration);
        v("duration_per_ad", durationPerAd);
        v("max_ads", maxAds);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::MarketingStaticModel);
