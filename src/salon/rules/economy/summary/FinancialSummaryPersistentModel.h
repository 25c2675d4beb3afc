#pragma once

#include <memory>

#include "salon/rules/economy/summary/DailySummary.h"

namespace salon::rules {

// The financial summary member of a city's save record; a missing day stays none.
struct FinancialSummaryPersistentModel {
    std::shared_ptr<DailySummary> lastDaySummary;
    std::shared_ptr<DailySummary> currentDaySummary;
    std::shared_ptr<DailySummary> maxRecordDaySummary;

    template <class V>
    void Describe(V& v) {
        v("lastDaySummary", lastDaySummary);
        v("currentDaySummary", currentDaySummary);
        v("maxRecordDaySummary", maxRecordDaySummary);
    }
};

}  // namespace salon::rules
