#include "modules/statistics/StatisticsSystem.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace modules::statistics {

namespace {

template <class T>
T Read(const StatisticsTable<T>& table, const std::string& id) {
    const auto found = table.find(id);
    return found == table.end() ? T{} : found->second;
}

// The entry after adding `value`, created with `value` when absent.
template <class T, class Sum>
T Accumulate(StatisticsTable<T>& table, const std::string& id, T value, Sum sum) {
    const auto found = table.find(id);
    if (found == table.end()) return table[id] = value;
    return found->second = sum(found->second, value);
}

int SaturatingAdd(int a, int b) {
    const std::int64_t total = std::int64_t{a} + b;
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

}  // namespace

StatisticsSystem::StatisticsSystem(
    std::shared_ptr<Secondary::IStatisticsPersistentDataService> persistentDataService,
    std::shared_ptr<Secondary::IStatisticsEventsListener> eventsListener) {
    OnInject(std::move(persistentDataService), std::move(eventsListener));
}

void StatisticsSystem::OnInject(
    std::shared_ptr<Secondary::IStatisticsPersistentDataService> persistentDataService,
    std::shared_ptr<Secondary::IStatisticsEventsListener> eventsListener) {
    _persistentDataService = std::move(persistentDataService);
    _eventsListener = std::move(eventsListener);
    Clear();
}

void StatisticsSystem::Initialize() {
    Clear();
    Load();
}

void StatisticsSystem::Dispose() { Clear(); }

int StatisticsSystem::GetInt(const std::string& id) const { return Read(_intValues, id); }
double StatisticsSystem::GetDouble(const std::string& id) const { return Read(_doubleValues, id); }
float StatisticsSystem::GetFloat(const std::string& id) const { return Read(_floatValues, id); }

void StatisticsSystem::SetInt(const std::string& id, int value) {
    _intValues[id] = value;
    if (_eventsListener) _eventsListener->OnStatisticIntValueChanged(id, value);
}

void StatisticsSystem::SetDouble(const std::string& id, double value) {
    _doubleValues[id] = value;
    if (_eventsListener) _eventsListener->OnStatisticDoubleValueChanged(id, value);
}

void StatisticsSystem::SetFloat(const std::string& id, float value) {
    _floatValues[id] = value;
    if (_eventsListener) _eventsListener->OnStatisticFloatValueChanged(id, value);
}

void StatisticsSystem::AddInt(const std::string& id, int value) {
    const int stored = Accumulate(_intValues, id, value, SaturatingAdd);
    if (_eventsListener) _eventsListener->OnStatisticIntValueChanged(id, stored);
}

void StatisticsSystem::AddDouble(const std::string& id, double value) {
    const double stored = Accumulate(_doubleValues, id, value, [](double a, double b) { return a + b; });
    if (_eventsListener) _eventsListener->OnStatisticDoubleValueChanged(id, stored);
}

void StatisticsSystem::AddFloat(const std::string& id, float value) {
    const float stored = Accumulate(_floatValues, id, value, [](float a, float b) { return a + b; });
    if (_eventsListener) _eventsListener->OnStatisticFloatValueChanged(id, stored);
}

void StatisticsSystem::Save() {
    if (_persistentDataService) _persistentDataService->SaveStatisticsPersistentData(GetSaveModel());
}

void StatisticsSystem::Load() {
    const auto record =
        _persistentDataService ? _persistentDataService->LoadStatisticsPersistenceData() : nullptr;
    Clear();
    if (!record) return;
    // Copied by construction: the tables' entries hold const keys and cannot be copy-assigned.
    _intValues = StatisticsTable<int>(record->intValues);
    _doubleValues = StatisticsTable<double>(record->doubleValues);
    _floatValues = StatisticsTable<float>(record->floatValues);
}

std::shared_ptr<StatisticsSaveModel> StatisticsSystem::GetSaveModel() const {
    return std::make_shared<StatisticsSaveModel>(
        StatisticsSaveModel{_intValues, _doubleValues, _floatValues});
}

void StatisticsSystem::Clear() {
    _intValues.clear();
    _doubleValues.clear();
    _floatValues.clear();
}

}  // namespace modules::statistics
