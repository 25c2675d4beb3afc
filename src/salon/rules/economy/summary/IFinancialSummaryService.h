#pragma once

#include <memory>

#include "salon/rules/economy/summary/FinancialSummaryPersistentModel.h"

namespace salon::rules {

// The day in progress, the last finished day and the record day (each figure's best on any day).
class IFinancialSummaryService {
  public:
    virtual ~IFinancialSummaryService() = default;
    // Callers add to its figures in place.
    [[nodiscard]] virtual const std::shared_ptr<DailySummary>& Current() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<DailySummary>& LastDay() const = 0;
    [[nodiscard]] virtual const std::shared_ptr<DailySummary>& MaxRecordDay() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnNewDayStarted() = 0;
    // The offline simulation hands in the day it computed.
    virtual void SimulateCurrentSummary(std::shared_ptr<DailySummary> summarySimulated) = 0;
    [[nodiscard]] virtual FinancialSummaryPersistentModel Save() const = 0;
    virtual void Load(const FinancialSummaryPersistentModel& data) = 0;
};

}  // namespace salon::rules
