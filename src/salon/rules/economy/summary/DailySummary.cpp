/*
 * Combines daily summaries into a record of bests, taking the maximum of each figure separately,
 * so the result may mix figures from several days. When there is just one summary to choose from,
 * the merges can hand back that same object instead of a copy, and a later change to it then shows
 * in both places.
 */
#include "salon/rules/economy/summary/DailySummary.h"

#include <algorithm>
#include <sstream>

namespace salon::rules {

namespace {

// Days with 10 visits and 50 money, and 7 visits and 80 money, give 10 visits and 80 money.
void KeepMax(DailySummary& best, const DailySummary& day) {
    best.visitsReceived = std::max(best.visitsReceived, day.visitsReceived);
    best.cutsDone = std::max(best.cutsDone, day.cutsDone);
    best.moneyWon = std::max(best.moneyWon, day.moneyWon);
    best.reputationWon = std::max(best.reputationWon, day.reputationWon);
    best.doubleBonusWon = std::max(best.doubleBonusWon, day.doubleBonusWon);
    best.tripleBonusWon = std::max(best.tripleBonusWon, day.tripleBonusWon);
}

}  // namespace

std::string DailySummary::ToString() const {
    std::ostringstream text;
    text << "Visits received = " << visitsReceived << "Cuts Done = " << cutsDone << "Money won = " << moneyWon
         << "Reputation won = " << reputationWon << "Double bonus won = " << doubleBonusWon
         << "Triple bonus won = " << tripleBonusWon;
    return text.str();
}

std::shared_ptr<DailySummary> DailySummary::MergeMax(const std::shared_ptr<DailySummary>& x,
                                                     const std::shared_ptr<DailySummary>& y) {
    if (x && y) {
        // Starts from a copy, so neither input is changed.
        auto best = std::make_shared<DailySummary>(*x);
        KeepMax(*best, *y);
        return best;
    }
    if (x) return x;
    if (y) return y;
    return std::make_shared<DailySummary>();
}

std::shared_ptr<DailySummary> DailySummary::MergeMax(
    const std::vector<std::shared_ptr<DailySummary>>& summaries) {
    if (summaries.empty()) return std::make_shared<DailySummary>();
    if (summaries.size() == 1) return summaries.front();
    auto best = std::make_shared<DailySummary>();
    bool first = true;
    for (const auto& day : summaries) {
        if (!day) continue;
        // The first present day is copied, not compared with the zeros of a new summary, so
        // figures of -5 and -3 give -3 and not 0. If every entry is null, the zero summary is
        // returned.
        if (first) {
            *best = *day;
            first = false;
        } else {
            KeepMax(*best, *day);
        }
    }
    return best;
}

}  // namespace salon::rules
