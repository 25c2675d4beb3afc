/*
 * Answers schedule lookups by scanning the rows in order; the table source is asked anew on each
 * call, so nothing is cached here.
 */
#include "salon/game/time/VeskoScheduleStaticModelsService.h"

#include "core/debug/Debug.h"

namespace salon::game::time {

std::vector<std::string> VeskoScheduleStaticModelsService::ScheduleIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : Rows()) ids.push_back(id);
    return ids;
}

std::shared_ptr<const modules::schedule::ScheduleStaticModel>
VeskoScheduleStaticModelsService::FindScheduleStaticModel(const std::string& id) const {
    // A matching row with an empty record returns null without the log below.
    for (const auto& [key, record] : Rows())
        if (key == id) return record;
    core::Debug::LogError("#Schedule# No schedule with id " + id + " found in templates.");
    return nullptr;
}

std::shared_ptr<const modules::schedule::ScheduleStaticModel> VeskoScheduleStaticModelsService::FromType(
    const std::string& type) const {
    // If several schedules share a type, the first in table order wins; a type without a schedule
    // gives null without a log.
    for (const auto& [key, record] : Rows())
        if (record && record->type == type) return record;
    return nullptr;
}

}  // namespace salon::game::time
