#include "salon/rules/economy/summary/FinancialSummaryService.h"

#include <utility>

namespace salon::rules {

void FinancialSummaryService::Initialize() {
    _current = std::make_shared<DailySummary>();
    _lastDay = std::make_shared<DailySummary>();
    _maxRecordDay = std::make_shared<DailySummary>();
}

void FinancialSummaryService::OnNewDayStarted() {
    _lastDay = _current;
    _current = std::make_shared<DailySummary>();
    _maxRecordDay = DailySummary::MergeMax({_current, _lastDay, _maxRecordDay});
}

void FinancialSummaryService::SimulateCurrentSummary(std::shared_ptr<DailySummary> summarySimulated) {
    _current = std::move(summarySimulated);
}

FinancialSummaryPersistentModel FinancialSummaryService::Save() const {
    FinancialSummaryPersistentModel record;
    record.lastDaySummary = _lastDay;
    record.currentDaySummary = _current;
    record.maxRecordDaySummary = DailySummary::MergeMax({_current, _lastDay, _maxRecordDay});
    return record;
}

void FinancialSummaryService::Load(const FinancialSummaryPersistentModel& data) {
    // Callers count into the current day in place, so a save without one starts a fresh day.
    _current = data.currentDaySummary ? data.currentDaySummary : std::make_shared<DailySummary>();
    _lastDay = data.lastDaySummary;
    _maxRecordDay = data.maxRecordDaySummary;
}

}  // namespace salon::rules
