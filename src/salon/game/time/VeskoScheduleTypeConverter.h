#pragma once

#include <string>
#include <vector>

#include "modules/schedule/Secondary/IScheduleTypeConverter.h"
#include "salon/game/time/eScheduleType.h"

namespace salon::game::time {

// Between the schedule module's type values and the salon's schedule names.
class VeskoScheduleTypeConverter final : public modules::schedule::Secondary::IScheduleTypeConverter {
  public:
    [[nodiscard]] int ConvertStringToScheduleType(const std::string& type) const override;
    [[nodiscard]] std::string ConvertScheduleTypeToString(int scheduleType) const override;

    // Every value in value order, unknown included (the schedule service skips it).
    [[nodiscard]] static std::vector<int> GetScheduleTypes();
};

}  // namespace salon::game::time
