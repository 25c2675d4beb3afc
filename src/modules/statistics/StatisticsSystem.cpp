/*
 * Stores a value first and tells the listener afterwards, so a listener that reads the counter
 * back sees the new number. Loading and clearing are silent, and saving hands over a snapshot. The
 * ports must be injected before Initialize, because Initialize is what reads the record.
 * Initialize and Dispose both drop the values in memory without writing them, so whatever must be
 * kept needs a Save first.
 */
#include "modules/statistics/StatisticsSystem.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace modules::statistics {

namespace {

// Looks up with find, so asking for an unknown id does not create an entry that would then be
// saved.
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
    // Returns what the table now holds, which callers pass on to the listener; with a saturating
    // sum this can be less than the plain total.
    return found->second = sum(found->second, value);
}

// Adds in 64 bits so the sum cannot overflow before it is compared: 2147483647 + 1 becomes
// 2147483648 there and comes back as 2147483647.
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
    persistentDataService_ = std::move(persistentDataService);
    eventsListener_ = std::move(eventsListener);
    // Counters gathered under the previous ports are dropped, so injecting again in mid-game loses
    // unsaved values.
    Clear();
}

void StatisticsSystem::Initialize() {
    Clear();
    Load();
}

void StatisticsSystem::Dispose() { Clear(); }

int StatisticsSystem::GetInt(const std::string& id) const { return Read(intValues_, id); }
double StatisticsSystem::GetDouble(const std::string& id) const { return Read(doubleValues_, id); }
float StatisticsSystem::GetFloat(const std::string& id) const { return Read(floatValues_, id); }

void StatisticsSystem::SetInt(const std::string& id, int value) {
    intValues_[id] = value;
    // Sent even when the new value equals the old one; listeners that care about real changes must
    // compare for themselves.
    if (eventsListener_) eventsListener_->OnStatisticIntValueChanged(id, value);
}

void StatisticsSystem::SetDouble(const std::string& id, double value) {
    doubleValues_[id] = value;
    if (eventsListener_) eventsListener_->OnStatisticDoubleValueChanged(id, value);
}

void StatisticsSystem::SetFloat(const std::string& id, float value) {
    floatValues_[id] = value;
    if (eventsListener_) eventsListener_->OnStatisticFloatValueChanged(id, value);
}

void StatisticsSystem::AddInt(const std::string& id, int value) {
    // The listener gets the resulting total, not the increment: adding 3 to a stored 5 reports 8.
    const int stored = Accumulate(intValues_, id, value, SaturatingAdd);
    if (eventsListener_) eventsListener_->OnStatisticIntValueChanged(id, stored);
}

void StatisticsSystem::AddDouble(const std::string& id, double value) {
    const double stored = Accumulate(doubleValues_, id, value, [](double a, double b) { return a + b; });
    if (eventsListener_) eventsListener_->OnStatisticDoubleValueChanged(id, stored);
}

void StatisticsSystem::AddFloat(const std::string& id, float value) {
    const float stored = Accumulate(floatValues_, id, value, [](float a, float b) { return a + b; });
    if (eventsListener_) eventsListener_->OnStatisticFloatValueChanged(id, stored);
}

void StatisticsSystem::Save() {
    if (persistentDataService_) persistentDataService_->SaveStatisticsPersistentData(GetSaveModel());
}

void StatisticsSystem::Load() {
    const auto record =
        persistentDataService_ ? persistentDataService_->LoadStatisticsPersistenceData() : nullptr;
    // Cleared before the null check, so a save without a record leaves empty tables rather than
    // the earlier counters.
    Clear();
    if (!record) return;
    // Copied by construction: the tables' entries hold const keys and cannot be copy-assigned.
    intValues_ = StatisticsTable<int>(record->intValues);
    doubleValues_ = StatisticsTable<double>(record->doubleValues);
    floatValues_ = StatisticsTable<float>(record->floatValues);
}

std::shared_ptr<StatisticsSaveModel> StatisticsSystem::GetSaveModel() const {
    // The values are given by position, so their order must follow the field order of
    // StatisticsSaveModel.
    return std::make_shared<StatisticsSaveModel>(
        StatisticsSaveModel{intValues_, doubleValues_, floatValues_});
}

void StatisticsSystem::Clear() {
    intValues_.clear();
    doubleValues_.clear();
    floatValues_.clear();
}

}  // namespace modules::statistics
