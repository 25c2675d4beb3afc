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
    _current = data.currentDaySummary;
    _lastDay = data.lastDaySummary;
    _maxRecordDay = data.maxRecordDaySummary;
}

}  // namespace salon::rules
