/*
 * Holds three day summaries behind shared pointers and returns those pointers by reference, so
 * callers see each rollover at once.
 */
#pragma once

#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace salon::rules {

class FinancialSummaryService : public IFinancialSummaryService {
  public:
    // Refers to the member itself: after OnNewDayStarted it reads the new day, so copy the pointer
    // to keep the old one.
    [[nodiscard]] const std::shared_ptr<DailySummary>& Current() const override { return current_; }
    [[nodiscard]] const std::shared_ptr<DailySummary>& LastDay() const override { return lastDay_; }
    [[nodiscard]] const std::shared_ptr<DailySummary>& MaxRecordDay() const override { return maxRecordDay_; }
    void Initialize() override;
    void Dispose() override {}
    void OnNewDayStarted() override;
    void SimulateCurrentSummary(std::shared_ptr<DailySummary> summarySimulated) override;
    // The record saved already counts the day in progress.
    [[nodiscard]] FinancialSummaryPersistentModel Save() const override;
    void Load(const FinancialSummaryPersistentModel& data) override;

  private:
    std::shared_ptr<DailySummary> current_;
    // Null before Initialize or Load.
    std::shared_ptr<DailySummary> lastDay_;
    std::shared_ptr<DailySummary> maxRecordDay_;
};

}  // namespace salon::rules
