/*
 * Keeps the summaries of the current, last and record day as shared objects and rolls them over
 * when a day starts; saving hands out the live current and last day with a freshly merged record.
 */
#include "salon/rules/economy/summary/FinancialSummaryService.h"

#include <utility>

namespace salon::rules {

void FinancialSummaryService::Initialize() {
    current_ = std::make_shared<DailySummary>();
    lastDay_ = std::make_shared<DailySummary>();
    maxRecordDay_ = std::make_shared<DailySummary>();
}

void FinancialSummaryService::OnNewDayStarted() {
    // Comes before current_ is replaced, so the finished day survives and still takes part in the
    // merge below.
    lastDay_ = current_;
    current_ = std::make_shared<DailySummary>();
    maxRecordDay_ = DailySummary::MergeMax({current_, lastDay_, maxRecordDay_});
}

void FinancialSummaryService::SimulateCurrentSummary(std::shared_ptr<DailySummary> summarySimulated) {
    current_ = std::move(summarySimulated);
}

FinancialSummaryPersistentModel FinancialSummaryService::Save() const {
    FinancialSummaryPersistentModel record;
    record.lastDaySummary = lastDay_;
    // Shared, not copied: figures counted after the save also show in this record.
    record.currentDaySummary = current_;
    record.maxRecordDaySummary = DailySummary::MergeMax({current_, lastDay_, maxRecordDay_});
    return record;
}

void FinancialSummaryService::Load(const FinancialSummaryPersistentModel& data) {
    // Callers count into the current day in place, so a save without one starts a fresh day.
    current_ = data.currentDaySummary ? data.currentDaySummary : std::make_shared<DailySummary>();
    // Stays null when the record lacks that day.
    lastDay_ = data.lastDaySummary;
    maxRecordDay_ = data.maxRecordDaySummary;
}

}  // namespace salon::rules
