/*
 * Sends int, double and float changes through one template that logs the statistic's id and new
 * value, and keeps no state.
 */
#include "salon/game/statistics/StatisticsEventsListener.h"

#include "core/debug/Debug.h"

namespace salon::game::statistics {

namespace {

template <class T>
void LogChange(const std::string& id, T value) {
    // std::to_string prints floating values with six decimals, so 1.5 reads 1.500000 while an int
    // 3 reads 3.
    core::Debug::Log("#Statistics# Updated statistic " + id + " to " + std::to_string(value));
}

}  // namespace

void StatisticsEventsListener::OnStatisticIntValueChanged(const std::string& id, int value) {
    LogChange(id, value);
}

void StatisticsEventsListener::OnStatisticDoubleValueChanged(const std::string& id, double value) {
    LogChange(id, value);
}

void StatisticsEventsListener::OnStatisticFloatValueChanged(const std::string& id, float value) {
    LogChange(id, value);
}

}  // namespace salon::game::statistics
