#pragma once

#include <string>

namespace modules::schedule::Secondary {

// Between the game's schedule type values and their names.
class IScheduleTypeConverter {
  public:
    virtual ~IScheduleTypeConverter() = default;
    [[nodiscard]] virtual int ConvertStringToScheduleType(const std::string& type) const = 0;
    [[nodiscard]] virtual std::string ConvertScheduleTypeToString(int scheduleType) const = 0;
};

}  // namespace modules::schedule::Secondary
