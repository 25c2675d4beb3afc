/*
 * Builds a schedule's windows, either from the flat list of times in its template or from windows
 * given ready-made, which are taken unchecked.
 */
#include "modules/schedule/ScheduleModel.h"

#include <utility>

#include "platform/log/Log.h"

namespace modules::schedule {

ScheduleModel::ScheduleModel(std::shared_ptr<const ScheduleStaticModel> templateModel_)
    : templateModel(std::move(templateModel_)) {
    // Read through the member, since the parameter has been moved from.
    const auto& values = templateModel->scheduleTimes;
    // Values 480, 600, 900, 1020, 1100 give the windows 480-600 and 900-1020, and 1100 is left
    // over.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        scheduleTimes.push_back(ScheduleTime{values[i], values[i + 1]});
    }
    if (values.size() % 2 != 0) {
        platform::Log::Error("#Schedule# Schedule " + templateModel->id +
                             " has an odd number of schedule_times; its last value is ignored");
    }
}

ScheduleModel::ScheduleModel(std::shared_ptr<const ScheduleStaticModel> templateModel_,
                             std::vector<ScheduleTime> times)
    : templateModel(std::move(templateModel_)), scheduleTimes(std::move(times)) {}

}  // namespace modules::schedule
