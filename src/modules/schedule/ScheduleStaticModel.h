#pragma once

#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace modules::schedule {

// One schedule record of the static game data.
struct ScheduleStaticModel {
    std::string id;
    std::string type;                // one entry per type
    std::vector<int> scheduleTimes;  // pairs (start, end) of unified times, one pair per daily window

    virtual ~ScheduleStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("schedule_times", scheduleTimes);
    }
};

}  // namespace modules::schedule

SALON_JSON_RECORD_IN_OWN_UNIT(modules::schedule::ScheduleStaticModel);
