#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace salon::rules {

// One day's figures; the parts that earn them add to the day in progress directly.
struct DailySummary {
    std::int32_t visitsReceived = 0;
    std::int32_t cutsDone = 0;
    double moneyWon = 0;
    std::int32_t reputationWon = 0;
    std::int32_t doubleBonusWon = 0;
    std::int32_t tripleBonusWon = 0;

    [[nodiscard]] std::string ToString() const;

    // The field-by-field best of both; only one present gives that very one, none a new zero summary.
    [[nodiscard]] static std::shared_ptr<DailySummary> MergeMax(const std::shared_ptr<DailySummary>& x,
                                                                const std::shared_ptr<DailySummary>& y);
    // Empty: a new zero summary; one element: that element itself, even none; more: the field-by-field
    // best of the present ones, as a new summary.
    [[nodiscard]] static std::shared_ptr<DailySummary> MergeMax(
        const std::vector<std::shared_ptr<DailySummary>>& summaries);

    template <class V>
    void Describe(V& v) {
        v("visitsReceived", visitsReceived);
        v("cutsDone", cutsDone);
        v("moneyWon", moneyWon);
        v("reputationWon", reputationWon);
        v("doubleBonusWon", doubleBonusWon);
        v("tripleBonusWon", tripleBonusWon);
    }
};

}  // namespace salon::rules
