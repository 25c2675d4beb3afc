/*
 * Builds one entry per schedule type, then turns clock events into start and end reports. Each
 * event leads to Refresh, which compares whether the time is inside a window with the launched
 * marks and reports only the differences. The activity queries read the windows directly and
 * ignore the marks.
 */
#include "modules/schedule/ScheduleService.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace modules::schedule {

ScheduleService::ScheduleService(std::shared_ptr<Secondary::IScheduleTypeConverter> typeConverter,
                                 std::shared_ptr<Secondary::IScheduleStaticModelsService> staticModelsService,
                                 std::shared_ptr<Secondary::IScheduleEventsListener> listener)
    : typeConverter_(std::move(typeConverter)),
      staticModelsService_(std::move(staticModelsService)),
      listener_(std::move(listener)) {}

void ScheduleService::Initialize(const std::vector<int>& scheduleTypes) {
    entries_.clear();
    if (typeConverter_ && staticModelsService_) {
        for (const int value : scheduleTypes) {
            if (value == 0) continue;
            auto record = staticModelsService_->FromType(typeConverter_->ConvertScheduleTypeToString(value));
            // Entries are keyed by the record's own type, and the first record for a type wins.
            if (!record || entries_.contains(record->type)) continue;
            // Copied first, because the record is moved away in the same call that needs the key.
            const std::string type = record->type;
            entries_.emplace(type, std::make_shared<ScheduleModel>(std::move(record)));
        }
    }
    entriesLaunched_.clear();
}

void ScheduleService::Dispose() {
    entriesLaunched_.clear();
    entries_.clear();
}

void ScheduleService::OnGameDayElapsed(int unifiedTime) {
    // With the marks gone, a type whose window contains this time is reported as starting again,
    // with no end in between.
    entriesLaunched_.clear();
    Refresh(unifiedTime);
}

// Only the given time is tested: for a window 480-600, calls at 479 and then 605 report nothing.
// Windows 480-600 and 600-720 of one type run together, with no end or start at 600. The listener
// is called while the entries are being walked, so it must not call Initialize or Dispose.
void ScheduleService::Refresh(int unifiedTime) {
    for (const auto& [type, model] : entries_) {
        const bool inside = std::ranges::any_of(
            model->scheduleTimes, [unifiedTime](const ScheduleTime& w) { return w.Contains(unifiedTime); });
        const auto launched = std::ranges::find(entriesLaunched_, type);
        if (inside && launched == entriesLaunched_.end()) {
            entriesLaunched_.push_back(type);
            if (listener_) listener_->OnScheduleStarts(type);
        } else if (!inside && launched != entriesLaunched_.end()) {
            entriesLaunched_.erase(launched);
            if (listener_) listener_->OnScheduleEnds(type);
        }
    }
}

bool ScheduleService::IsScheduleEventActive(const std::string& scheduleType, int unifiedTime) const {
    return IsScheduleEventActive(scheduleType, unifiedTime, 0, 0);
}

bool ScheduleService::IsScheduleEventActive(const std::string& scheduleType, int unifiedTime, int preTime,
                                            int postTime) const {
    const auto entry = entries_.find(scheduleType);
    if (entry == entries_.end()) return false;
    return std::ranges::any_of(entry->second->scheduleTimes, [&](const ScheduleTime& w) {
        // For a window 480-600, a preTime of 30 and a postTime of 15 accept 450 up to 614.
        return w.unifiedTimeStarts - preTime <= unifiedTime && unifiedTime < w.unifiedTimeEnds + postTime;
    });
}

std::shared_ptr<ScheduleModel> ScheduleService::GetScheduleModel(const std::string& scheduleType) const {
    const auto entry = entries_.find(scheduleType);
    if (entry != entries_.end()) return entry->second;
    platform::Log::Error("#Schedule# Entry key " + scheduleType + " was not found in Schedule dictionary");
    return nullptr;
}

}  // namespace modules::schedule
