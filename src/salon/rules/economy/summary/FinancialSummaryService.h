#pragma once

#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace salon::rules {

class FinancialSummaryService : public IFinancialSummaryService {
  public:
    [[nodiscard]] const std::shared_ptr<DailySummary>& Current() const override { return _current; }
    [[nodiscard]] const std::shared_ptr<DailySummary>& LastDay() const override { return _lastDay; }
    [[nodiscard]] const std::shared_ptr<DailySummary>& MaxRecordDay() const override { return _maxRecordDay; }
    void Initialize() override;
    void Dispose() override {}
    void OnNewDayStarted() override;
    void SimulateCurrentSummary(std::shared_ptr<DailySummary> summarySimulated) override;
    // The record saved already counts the day in progress.
    [[nodiscard]] FinancialSummaryPersistentModel Save() const override;
    void Load(const FinancialSummaryPersistentModel& data) override;

  private:
    std::shared_ptr<DailySummary> _current;
    std::shared_ptr<DailySummary> _lastDay;
    std::shared_ptr<DailySummary> _maxRecordDay;
};

}  // namespace salon::rules
