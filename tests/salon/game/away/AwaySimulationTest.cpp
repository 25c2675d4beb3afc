// The offline earnings: the time port's limit, the paid hours and the daily-summary figures of a time away,
// and the clock moved on.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/ScheduleModel.h"
#include "modules/time/TimeService.h"
#include "platform/log/LogCapture.h"
#include "salon/game/away/AwayDailySummarySimulatorSubService.h"
#include "salon/game/away/AwaySimulatorService.h"
#include "salon/game/away/AwayTimeService.h"
#include "salon/game/away/SimulationResult.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"
#include "salon/rules/employees/EmployeesSystem.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game::away {
namespace {

using modules::schedule::ScheduleModel;
using modules::schedule::ScheduleStaticModel;
using modules::schedule::ScheduleTime;

class AwayFakeSave : public data::save::ISaveService {
  public:
    std::shared_ptr<rules::GamePersistentModel> record = std::make_shared<rules::GamePersistentModel>();
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
};

// One "open" window.
class AwayFakeSchedule : public modules::schedule::Primary::IScheduleService {
  public:
    std::shared_ptr<ScheduleModel> open;
    void SetOpen(int start, int end) {
        auto record = std::make_shared<ScheduleStaticModel>();
        record->id = "open";
        open = std::make_shared<ScheduleModel>(record, std::vector<ScheduleTime>{{start, end}});
    }
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int) override {}
    void OnGameHourElapsed(int) override {}
    void OnGameDayElapsed(int) override {}
    bool IsScheduleEventActive(const std::string&, int) const override { return true; }
    bool IsScheduleEventActive(const std::string&, int, int, int) const override { return true; }
    std::shared_ptr<ScheduleModel> GetScheduleModel(const std::string& type) const override {
        return type == "open" ? open : nullptr;
    }
    const Entries& ScheduleEntries() const override { return entries; }
    Entries entries;
};

// Records the reputation credited.
class AwayFakeCurrencies : public rules::ICurrencyService {
  public:
    struct Credit {
        int amount;
        std::string itemType;
        rules::eCurrencyConcept concept_;
    };
    std::vector<Credit> reputation;
    double MoneyAmount() const override { return 0; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return 0; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double, const std::string&, rules::eCurrencyConcept) override { ++moneyCredits; }
    void SpendMoney(double, const std::string&, rules::eCurrencyConcept) override {}
    bool CanAffordMoneyPrice(double) const override { return true; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return true; }
    void AddReputation(int amount, const std::string& itemType, rules::eCurrencyConcept concept_) override {
        reputation.push_back({amount, itemType, concept_});
    }
    bool CanAffordReputationPrice(int) const override { return true; }
    void Save() override {}
    void Load() override {}
    int moneyCredits = 0;
};

class AwayFakeManagers : public modules::managers::Primary::IManagerService {
  public:
    std::map<std::string, float> bonus;
    void Initialize() override {}
    void InitializeScene(modules::managers::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const modules::managers::ManagerServicePersistentModel&) override {}
    modules::managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string&) override {}
    float GetUnlockedManagerBonusByType(const std::string& type) const override {
        const auto found = bonus.find(type);
        return found == bonus.end() ? 0.0f : found->second;
    }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string&) const override { return false; }
};

// The game clock with its default settings: 15 real seconds a game hour.
std::shared_ptr<modules::time::TimeService> DefaultClock() {
    modules::time::TimeService::Ports ports;
    ports.settings = std::make_shared<modules::time::TimeServiceSettings>();
    return std::make_shared<modules::time::TimeService>(std::move(ports));
}

// The salon's services around the simulator, with the default clock (15 real seconds a game hour), a 12-hour
// "open" window and a best day that earns 2400 money, 240 reputation, 48 cuts and 48 visits.
struct AwayRig {
    std::shared_ptr<modules::time::TimeService> clock = DefaultClock();
    std::shared_ptr<AwayFakeSchedule> schedule = std::make_shared<AwayFakeSchedule>();
    std::shared_ptr<AwayFakeSave> save = std::make_shared<AwayFakeSave>();
    std::shared_ptr<VeskoGameStaticModel> staticModel = std::make_shared<VeskoGameStaticModel>();
    std::shared_ptr<rules::VeskoConfigurationStaticModel> configuration =
        std::make_shared<rules::VeskoConfigurationStaticModel>();
    std::shared_ptr<AwayFakeCurrencies> currencies = std::make_shared<AwayFakeCurrencies>();
    std::shared_ptr<AwayFakeManagers> managers = std::make_shared<AwayFakeManagers>();
    std::shared_ptr<rules::FinancialSummaryService> summary =
        std::make_shared<rules::FinancialSummaryService>();
    std::shared_ptr<AwayDailySummarySimulatorSubService> daily =
        std::make_shared<AwayDailySummarySimulatorSubService>(
            AwayDailySummarySimulatorSubService::Ports{.scheduleService = schedule,
                                                       .saveService = save,
                                                       .staticModel = staticModel,
                                                       .currencyService = currencies,
                                                       .employeesSystem = nullptr,
                                                       .financialSummaryService = summary});
    AwaySimulatorService simulator{clock, daily};
    AwayTimeService timePort{AwayTimeService::Ports{
        .timeService = clock, .saveService = save, .staticModel = staticModel, .managerService = managers}};

    AwayRig() {
        staticModel->config.Set(std::string(VeskoGameStaticModel::kConfigurationId), configuration);
        schedule->SetOpen(900, 2100);
        auto& city = save->record->cities.records[save->record->currentCityLevel];
        auto best = std::make_shared<rules::DailySummary>();
        best->moneyWon = 2400;
        best->reputationWon = 240;
        best->cutsDone = 48;
        best->visitsReceived = 48;
        city.financialSummary.maxRecordDaySummary = best;
        SetClock(1200);
    }
    void SetClock(int unifiedTime) {
        clock->SetGameTime(unifiedTime);
        clock->Tick(0.0f);
    }
};

TEST(AwaySimulationTest, TheTimeAwayGivesItsGameTimePaidHoursAndSimulatedDay) {
    const struct Case {
        int seconds;
        int openStart, openEnd;
        int gameTime;
        double hours;
        int divisor;
    } cases[] = {
        {300, 900, 2100, 2000, 20, 1},    // the minimum: no whole day, whatever the window
        {300, 800, 1000, 2000, 20, 1},    // the window does not count without a whole day
        {360, 900, 2100, 2400, 12, 1},    // one game day less its 12 open hours
        {1110, 900, 2100, 7400, 38, 3},   // three days and two hours: 74 - 36
        {1500, 900, 2100, 10000, 52, 4},  // four days and four hours: 100 - 48
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        AwayRig rig;
        rig.schedule->SetOpen(c.openStart, c.openEnd);
        const auto result = rig.simulator.SimulateGame(c.seconds);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->GameTimeElapsed(), c.gameTime);
        EXPECT_EQ(result->RealTimeElapsed(), c.seconds);
        EXPECT_DOUBLE_EQ(
            AwayDailySummarySimulatorSubService::PaidHours(c.gameTime, rig.daily->GetOpenSecondsInDay()),
            c.hours);
        EXPECT_EQ(AwayDailySummarySimulatorSubService::DayDivisor(c.gameTime), c.divisor);
        // 100 money, 10 reputation and 2 cuts and visits an hour.
        EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 100 * c.hours);
        EXPECT_DOUBLE_EQ(result->MoneySpent(), 0);
        EXPECT_DOUBLE_EQ(result->MoneyBalance(), 100 * c.hours);
        ASSERT_EQ(rig.currencies->reputation.size(), 1u);
        EXPECT_EQ(rig.currencies->reputation[0].amount, static_cast<int>(10 * c.hours));
        EXPECT_EQ(rig.currencies->reputation[0].itemType, "Reputation");
        EXPECT_EQ(rig.currencies->reputation[0].concept_, rules::eCurrencyConcept::Client);
        EXPECT_EQ(rig.currencies->moneyCredits, 0) << "the money waits for the welcome-back screen";
        const auto& day = rig.summary->Current();
        ASSERT_NE(day, nullptr);
        EXPECT_DOUBLE_EQ(day->moneyWon, 100 * c.hours / c.divisor);
        EXPECT_EQ(day->reputationWon, static_cast<int>(10 * c.hours) / c.divisor);
        EXPECT_EQ(day->cutsDone, static_cast<int>(2 * c.hours) / c.divisor);
        EXPECT_EQ(day->visitsReceived, static_cast<int>(2 * c.hours) / c.divisor);
        EXPECT_TRUE(result->DeltaKeys().empty());
    }
}

TEST(AwaySimulationTest, MinutesCountAsHundredthsOfAnHour) {
    // 20 game hours and 30 minutes are paid as 20.3 hours, not 20.5.
    EXPECT_DOUBLE_EQ(AwayDailySummarySimulatorSubService::PaidHours(2030, 1200), 20.3);
    EXPECT_DOUBLE_EQ(AwayDailySummarySimulatorSubService::PaidHours(2430, 1200), 12.3);
    // Only the window's whole hours are taken off each day.
    EXPECT_DOUBLE_EQ(AwayDailySummarySimulatorSubService::PaidHours(4800, 1230), 24);
}

TEST(AwaySimulationTest, TheReductionsApplyAfterRoundingAndRoundHalvesToEven) {
    AwayRig rig;
    rig.configuration->simulationCurrencyReduction = 0.5f;
    rig.configuration->simulationClientsReduction = 0.75f;
    auto best = std::make_shared<rules::DailySummary>();
    best->moneyWon = 240;
    best->reputationWon = 12;   // 10 hours: 5, halved 2.5 -> 2
    best->cutsDone = 24;        // 10, a quarter 2.5 -> 2
    best->visitsReceived = 36;  // 15, a quarter 3.75 -> 4
    const auto* b = best.get();
    EXPECT_DOUBLE_EQ(rig.daily->SimulateMoney(b, 10, 0.5, false), 50);
    EXPECT_EQ(rig.daily->SimulateReputation(b, 10, 0.5, false), 2);
    EXPECT_EQ(rig.daily->SimulateCuts(b, 10, 0.25, false), 2);
    EXPECT_EQ(rig.daily->SimulateVisits(b, 10, 0.25, false), 4);
    // No best day: nothing at all.
    EXPECT_DOUBLE_EQ(rig.daily->SimulateMoney(nullptr, 10, 1, false), 0);
    EXPECT_EQ(rig.daily->SimulateReputation(nullptr, 10, 1, false), 0);
    EXPECT_EQ(rig.daily->SimulateCuts(nullptr, 10, 1, false), 0);
    EXPECT_EQ(rig.daily->SimulateVisits(nullptr, 10, 1, false), 0);

    // The configured reductions reach a whole simulation: 300 s, 20 paid hours.
    const auto result = rig.simulator.SimulateGame(300);
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 1000);
    ASSERT_EQ(rig.currencies->reputation.size(), 1u);
    EXPECT_EQ(rig.currencies->reputation[0].amount, 100);
    EXPECT_EQ(rig.summary->Current()->visitsReceived, 10);
}

TEST(AwaySimulationTest, WithoutTheCurrentCityOrABestDayNothingIsEarned) {
    {
        AwayRig rig;
        rig.save->record->currentCityLevel = 2;  // no record of city 2
        const auto result = rig.simulator.SimulateGame(600);
        EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 0);
        EXPECT_TRUE(rig.currencies->reputation.empty());
        EXPECT_EQ(rig.summary->Current(), nullptr) << "the current day is left alone";
    }
    {
        AwayRig rig;
        rig.save->record->cities.records.begin()->second.financialSummary.maxRecordDaySummary = nullptr;
        const auto result = rig.simulator.SimulateGame(600);
        EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 0);
        ASSERT_NE(rig.summary->Current(), nullptr);
        EXPECT_EQ(rig.summary->Current()->visitsReceived, 0);
    }
}

TEST(AwaySimulationTest, WithNobodyAtWorkTheVisitsAreSharedByNobody) {
    AwayRig rig;
    auto employees = std::make_shared<rules::EmployeesSystem>(rules::EmployeesSystemPorts{});
    employees->Initialize();
    ASSERT_EQ(employees->TotalEmployeesWorking(), 0);
    AwayDailySummarySimulatorSubService daily(
        AwayDailySummarySimulatorSubService::Ports{.scheduleService = rig.schedule,
                                                   .saveService = rig.save,
                                                   .staticModel = rig.staticModel,
                                                   .currencyService = rig.currencies,
                                                   .employeesSystem = employees,
                                                   .financialSummaryService = rig.summary});
    platform::LogCapture log;
    SimulationResult result(2000, 300);
    daily.Simulate(2000, result);
    EXPECT_DOUBLE_EQ(result.MoneyGenerated(), 2000);
    ASSERT_NE(rig.summary->Current(), nullptr);
    EXPECT_EQ(rig.summary->Current()->visitsReceived, 40) << "the day still counts its visits";
    EXPECT_FALSE(log.ContainsSubstring("Clients added to employee"));
    employees->Dispose();
}

TEST(AwaySimulationTest, TheClockMovesOnByThePartOfADayAway) {
    const struct Case {
        int clockAt;
        int seconds;
        int shows;
    } cases[] = {
        {2350, 365, 10},    // one day and 20 minutes: the clock from 2370 shows 00:10
        {1250, 5, 1310},    // 12:50 and 20 minutes: 1270 shows 13:10
        {1250, 187, 118},   // 12:50 and 12:28: 2478 shows 01:18 of the next day
        {1000, 720, 1000},  // whole days leave the clock where it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockAt * 10000 + c.seconds);
        AwayRig rig;
        rig.SetClock(c.clockAt);
        (void)rig.simulator.SimulateGame(c.seconds);
        EXPECT_EQ(rig.clock->GameTime(), c.shows);
        EXPECT_FALSE(rig.simulator.IsSimulating());
    }
}

TEST(AwaySimulationTest, TheSimulationLogsItsSteps) {
    platform::LogCapture log;
    AwayRig rig;
    (void)rig.simulator.SimulateGame(300);
    EXPECT_TRUE(log.Contains("#SIMULATION# Start simulation"));
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- Money simulated = 2000 after reduction of 0 = 2000"));
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- Visits simulated = 40 with reduction of 0 = 40"));
    EXPECT_TRUE(log.ContainsSubstring("#SIMULATION# ---- NEW SUMMARY = "));
    EXPECT_TRUE(log.ContainsSubstring("#SIMULATION# ---- Game Time simulated = "));
    EXPECT_TRUE(log.ContainsSubstring(". Real time: 300 seconds"));
    EXPECT_TRUE(log.Contains("#SIMULATION# End simulation"));
}

TEST(AwayTimeServiceTest, TheLimitIsTheBaseHoursAndTheOfflineManagersHoursRoundedHalfToEven) {
    const struct Case {
        float bonus;
        int limit;
    } cases[] = {{0.0f, 7200}, {0.5f, 7200}, {1.5f, 14400}, {2.5f, 14400}, {0.6f, 10800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        AwayRig rig;
        rig.configuration->baseAFKTimeInHours = 2;
        rig.managers->bonus["Offline"] = c.bonus;
        rig.managers->bonus["Money"] = 5;  // other managers do not count
        EXPECT_EQ(rig.timePort.CalculateTimeAwayLimit(), c.limit);
        EXPECT_FALSE(rig.timePort.HasUnlimitedTime());
    }
}

TEST(AwayTimeServiceTest, TheTimeAwayStartsAtTheLastSaveOfTheCurrentCity) {
    AwayRig rig;
    // The boot scene's save stamped the record again; the city keeps the time the salon was left.
    rig.save->record->timestamp = 1'767'007'000;
    rig.save->record->cities.records.at(1).timestamp = 1'767'000'000;
    EXPECT_EQ(rig.timePort.CalculateTimeAwayStartTime(), 1'767'000'000);
    rig.save->record->currentCityLevel = 2;
    EXPECT_EQ(rig.timePort.CalculateTimeAwayStartTime(), 1'767'007'000) << "without the city's record";
    rig.save->record = nullptr;
    EXPECT_EQ(rig.timePort.CalculateTimeAwayStartTime(), 0) << "without a record there is no start";
}

}  // namespace
}  // namespace salon::game::away
