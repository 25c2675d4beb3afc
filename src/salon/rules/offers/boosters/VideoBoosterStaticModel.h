#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// A video booster of the game data's boosters table.
struct VideoBoosterStaticModel {
    virtual ~VideoBoosterStaticModel() = default;

    std::string id;
    float defaultDelay = 0;  // seconds before it is offered
    std::string type;        // picks the game's booster
    std::string icon;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("default_delay", defaultDelay);
        v("type", type);
        v("icon", icon);
    }
};

// The salon's record: its arrays run by reward tier.
struct VeskoVideoBoosterStaticModel : VideoBoosterStaticModel {
    std::vector<float> probabilities;  // percent chance of each tier
    std::vector<float> minAmount;
    std::vector<float> maxAmount;
    std::vector<float> minWaitTime;  // seconds
    std::vector<float> maxWaitTime;
    float maxInactiveTime = 0;  // seconds past the delay before a never-offered booster is dismissed

    template <class V>
    void Describe(V& v) {
        VideoBoosterStaticModel::Describe(v);
        v("probabilities", probabilities);
        v("min_amount", minAmount);
        v("max_amount", maxAmount);
        v("min_wait_time", minWaitTime);
        v("max_wait_time", maxWaitTime);
        v("max_inactive_time", maxInactiveTime);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoVideoBoosterStaticModel);
