/*
 * Checks how daily figures are merged, rolled over and saved. MergeMax takes the larger value of
 * each figure separately, and FinancialSummaryService uses that result for its record when a day
 * ends and when it saves. The record can therefore combine figures from different days. Loading
 * replaces the service's three summaries, with a fresh current day when the save has none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"

namespace salon::rules {
namespace {

std::shared_ptr<DailySummary> Day(int visits, double money, int reputation = 0) {
    auto day = std::make_shared<DailySummary>();
    day->visitsReceived = visits;
    day->moneyWon = money;
    day->reputationWon = reputation;
    return day;
}

TEST(DailySummary, MergeMaxKeepsTheBestOfEachFigureAndPassesLoneSummariesThrough) {
    const auto record = Day(10, 500);
    const auto finished = Day(12, 300, 4);
    // The result mixes both inputs: 12 visits and 4 reputation from finished, 500 money from
    // record. It is a new object, so changing it cannot alter either input.
    const auto best = DailySummary::MergeMax(record, finished);
    EXPECT_EQ(best->visitsReceived, 12);
    EXPECT_DOUBLE_EQ(best->moneyWon, 500);
    EXPECT_EQ(best->reputationWon, 4);
    EXPECT_NE(best, record);
    EXPECT_EQ(record->visitsReceived, 10) << "the inputs are not changed";

    // With one side null the other pointer itself comes back, not a copy, so the caller shares it.
    // Two nulls still give a usable summary.
    EXPECT_EQ(DailySummary::MergeMax(record, nullptr), record);
    EXPECT_EQ(DailySummary::MergeMax(nullptr, finished), finished);
    ASSERT_NE(DailySummary::MergeMax(nullptr, nullptr), nullptr);

    EXPECT_EQ(DailySummary::MergeMax(std::vector{record}), record) << "one element: that very object";
    // A one-element vector is passed through even when that element is null, so the result can be
    // null here; an empty vector gives a zeroed summary instead.
    EXPECT_EQ(DailySummary::MergeMax(std::vector<std::shared_ptr<DailySummary>>{nullptr}), nullptr);
    EXPECT_EQ(DailySummary::MergeMax(std::vector<std::shared_ptr<DailySummary>>{})->visitsReceived, 0);
    // Nulls among several elements are skipped: visits are the larger of 12 and 1, money the
    // larger of 300 and 900.
    const auto three = DailySummary::MergeMax({nullptr, finished, Day(1, 900)});
    EXPECT_EQ(three->visitsReceived, 12);
    EXPECT_DOUBLE_EQ(three->moneyWon, 900);
}

TEST(FinancialSummaryService, ADayRollsOverIntoYesterdayAndTheRecord) {
    FinancialSummaryService service;
    service.Initialize();
    service.Load({.lastDaySummary = Day(0, 0),
                  .currentDaySummary = Day(12, 300),
                  .maxRecordDaySummary = Day(10, 500)});

    // The finished day has 12 visits and 300 money against a record of 10 and 500, so the record
    // becomes 12 and 500 while yesterday is the finished day unchanged.
    service.OnNewDayStarted();
    EXPECT_EQ(service.LastDay()->visitsReceived, 12);
    EXPECT_EQ(service.Current()->visitsReceived, 0);
    EXPECT_EQ(service.MaxRecordDay()->visitsReceived, 12);
    EXPECT_DOUBLE_EQ(service.MaxRecordDay()->moneyWon, 500);

    // A day without activity: yesterday is all zero and the record stands.
    service.OnNewDayStarted();
    EXPECT_EQ(service.LastDay()->visitsReceived, 0);
    EXPECT_EQ(service.MaxRecordDay()->visitsReceived, 12);
    EXPECT_DOUBLE_EQ(service.MaxRecordDay()->moneyWon, 500);
}

TEST(FinancialSummaryService, SavingMidDayCountsTheDayInTheRecordAndReadsBack) {
    FinancialSummaryService service;
    service.Initialize();
    service.Current()->moneyWon = 800;
    service.Current()->cutsDone = 3;

    const auto saved = service.Save();
    // The saved copy merges the unfinished day into the record, 800 against 0. The service's own
    // record waits for the day to end.
    EXPECT_DOUBLE_EQ(saved.maxRecordDaySummary->moneyWon, 800);
    EXPECT_DOUBLE_EQ(service.MaxRecordDay()->moneyWon, 0) << "saving leaves the service's record alone";

    const core::json::JsonContext context;
    core::json::Json json;
    core::json::WriteValue(saved, json, context);
    FinancialSummaryPersistentModel loaded;
    core::json::ReadValue(json, loaded, context);
    FinancialSummaryService next;
    // Load works here on a service that was never initialized.
    next.Load(loaded);
    EXPECT_EQ(next.Current()->cutsDone, 3);
    EXPECT_DOUBLE_EQ(next.MaxRecordDay()->moneyWon, 800);
}

TEST(FinancialSummaryService, ASaveWithoutTheCurrentDayStartsAFreshDayAndKeepsTheOthers) {
    const core::json::JsonContext context;
    FinancialSummaryPersistentModel loaded;
    // The text has no currentDaySummary, so that pointer is not filled by reading; Load must
    // supply a day, since callers write through Current without a check.
    core::json::ReadValue(core::json::Json::parse(R"({"lastDaySummary": {"visitsReceived": 18},
                                                      "maxRecordDaySummary": {"moneyWon": 910.0}})"),
                          loaded, context);
    FinancialSummaryService service;
    service.Initialize();
    service.Load(loaded);

    ASSERT_NE(service.Current(), nullptr);
    EXPECT_EQ(service.Current()->visitsReceived, 0);
    EXPECT_EQ(service.LastDay()->visitsReceived, 18);
    EXPECT_DOUBLE_EQ(service.MaxRecordDay()->moneyWon, 910);

    service.Current()->cutsDone = 2;
    const auto saved = service.Save();
    ASSERT_NE(saved.currentDaySummary, nullptr);
    EXPECT_EQ(saved.currentDaySummary->cutsDone, 2);
    EXPECT_EQ(saved.lastDaySummary->visitsReceived, 18);
    // The fresh day earned nothing, so merging it on save leaves 910 as the record.
    EXPECT_DOUBLE_EQ(saved.maxRecordDaySummary->moneyWon, 910);
}

}  // namespace
}  // namespace salon::rules
