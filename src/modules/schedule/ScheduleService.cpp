#include "modules/schedule/ScheduleService.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace modules::schedule {

ScheduleService::ScheduleService(std::shared_ptr<Secondary::IScheduleTypeConverter> typeConverter,
                                 std::shared_ptr<Secondary::IScheduleStaticModelsService> staticModelsService,
                                 std::shared_ptr<Secondary::IScheduleEventsListener> listener)
    : _typeConverter(std::move(typeConverter)),
      _staticModelsService(std::move(staticModelsService)),
      _listener(std::move(listener)) {}

void ScheduleService::Initialize(const std::vector<int>& scheduleTypes) {
    _entries.clear();
    if (_typeConverter && _staticModelsService) {
        for (const int value : scheduleTypes) {
            if (value == 0) continue;
            auto record = _staticModelsService->FromType(_typeConverter->ConvertScheduleTypeToString(value));
            if (!record || _entries.contains(record->type)) continue;
            const std::string type = record->type;
            _entries.emplace(type, std::make_shared<ScheduleModel>(std::move(record)));
        }
    }
    _entriesLaunched.clear();
}

void ScheduleService::Dispose() {
    _entriesLaunched.clear();
    _entries.clear();
}

void ScheduleService::OnGameDayElapsed(int unifiedTime) {
    _entriesLaunched.clear();
    Refresh(unifiedTime);
}

void ScheduleService::Refresh(int unifiedTime) {
    for (const auto& [type, model] : _entries) {
        const bool inside = std::ranges::any_of(
            model->scheduleTimes, [unifiedTime](const ScheduleTime& w) { return w.Contains(unifiedTime); });
        const auto launched = std::ranges::find(_entriesLaunched, type);
        if (inside && launched == _entriesLaunched.end()) {
            _entriesLaunched.push_back(type);
            if (_listener) _listener->OnScheduleStarts(type);
        } else if (!inside && launched != _entriesLaunched.end()) {
            _entriesLaunched.erase(launched);
            if (_listener) _listener->OnScheduleEnds(type);
        }
    }
}

bool ScheduleService::IsScheduleEventActive(const std::string& scheduleType, int unifiedTime) const {
    return IsScheduleEventActive(scheduleType, unifiedTime, 0, 0);
}

bool ScheduleService::IsScheduleEventActive(const std::string& scheduleType, int unifiedTime, int preTime,
                                            int postTime) const {
    const auto entry = _entries.find(scheduleType);
    if (entry == _entries.end()) return false;
    return std::ranges::any_of(entry->second->scheduleTimes, [&](const ScheduleTime& w) {
        return w.unifiedTimeStarts - preTime <= unifiedTime && unifiedTime < w.unifiedTimeEnds + postTime;
    });
}

std::shared_ptr<ScheduleModel> ScheduleService::GetScheduleModel(const std::string& scheduleType) const {
    const auto entry = _entries.find(scheduleType);
    if (entry != _entries.end()) return entry->second;
    platform::Log::Error("#Schedule# Entry key " + scheduleType + " was not found in Schedule dictionary");
    return nullptr;
}

}  // namespace modules::schedule
