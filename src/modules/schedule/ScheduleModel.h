#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/schedule/ScheduleStaticModel.h"
#include "modules/schedule/ScheduleTime.h"

namespace modules::schedule {

// One schedule type's daily windows.
class ScheduleModel {
  public:
    // The windows are the template's values taken in pairs, in order; an unpaired last value is left out
    // and logged.
    explicit ScheduleModel(std::shared_ptr<const ScheduleStaticModel> templateModel_);
    ScheduleModel(std::shared_ptr<const ScheduleStaticModel> templateModel_, std::vector<ScheduleTime> times);

    std::shared_ptr<const ScheduleStaticModel> templateModel;  // owned by the static game data; never null
    std::vector<ScheduleTime> scheduleTimes;

    [[nodiscard]] const std::string& id() const { return templateModel->id; }
    [[nodiscard]] const std::string& type() const { return templateModel->type; }
};

}  // namespace modules::schedule
