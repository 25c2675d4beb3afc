/*
 * Checks the away service against scripted ports: how it derives the time away, how it limits and
 * saturates it, and how it passes simulation on. The clock double supplies start, now and limit
 * and records the order of the first two questions, while the simulator double records the seconds
 * it receives. The later tests reach the service through its installer and read its settings from
 * an asset and from an inline document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/kernel/SettingsAsset.h"
#include "modules/away/AwayService.h"
#include "modules/wiring/AwayModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace modules::away {
namespace {

// The tests change the fields between calls to see whether the service asks again. Only the start
// and now questions are logged in asked; limit queries leave no trace there.
struct ScriptedClock : Secondary::IAwayTimeService {
    int GetCurrentTime() override {
        asked.push_back("now");
        return now;
    }
    int CalculateTimeAwayStartTime() override {
        asked.push_back("start");
        return start;
    }
    int CalculateTimeAwayLimit() override { return limit; }
    bool HasUnlimitedTime() override { return false; }

    int start = 0;
    int now = 0;
    int limit = 0;
    std::vector<std::string> asked;
};

struct Result : Secondary::IAwaySimulationResult {
    double MoneyGenerated() const override { return generated; }
    void SetMoneyGenerated(double value) override { generated = value; }
    double MoneySpent() const override { return 0; }
    void SetMoneySpent(double) override {}
    double MoneyBalance() const override { return generated; }
    int GameTimeElapsed() const override { return 0; }
    int RealTimeElapsed() const override { return 0; }
    std::vector<std::string> DeltaKeys() const override { return {}; }
    void AddAmountDelta(const std::string&, int) override {}
    int GetAmountDelta(const std::string&) const override { return 0; }
    double generated = 0;
};

// Earns 2 per simulated second, so the result shows which duration arrived: 300 seconds must give
// 600.
struct Simulator : Secondary::IAwaySimulatorService {
    std::shared_ptr<Secondary::IAwaySimulationResult> SimulateGame(int seconds) override {
        simulated.push_back(seconds);
        auto result = std::make_shared<Result>();
        result->generated = seconds * 2.0;
        return result;
    }
    std::vector<int> simulated;
};

TEST(AwayServiceTest, TimeAwayIsNowMinusTheStartHeldToTheLimit) {
    struct Row {
        int start, now, limit;
        int real, limited;
    };
    // Row one: 5000 - 1000 = 4000, cut to the limit of 3600. Row two: a clock behind the start
    // gives -100, which stays negative because the limit holds only from above. The last row shows
    // that a limit of 0 really means 0 and not "no limit".
    for (const Row& row : {Row{1000, 5000, 3600, 4000, 3600}, Row{1000, 900, 3600, -100, -100},
                           Row{1000, 2000, 3600, 1000, 1000}, Row{0, 100, 0, 100, 0}}) {
        auto clock = std::make_shared<ScriptedClock>();
        clock->start = row.start;
        clock->now = row.now;
        clock->limit = row.limit;
        AwayService away(clock, std::make_shared<Simulator>(), nullptr);
        EXPECT_EQ(away.CalculateRealTimeAway(), row.real) << row.start << " " << row.now;
        EXPECT_EQ(away.CalculateLimitedTimeAway(), row.limited) << row.start << " " << row.now;
    }
}

TEST(AwayServiceTest, ATimeAwayBeyondTheIntRangeIsHeldAtItsEdgeWithALogLine) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Row {
        int start, now;
        int real;
        const char* line;
    };
    // The first difference is 1700000000 + 2147483648 = 3847483648, above the int range, and the
    // second is -4000000000, below it; both are held at the nearer edge. The third, 1000 -
    // 2147483647 = -2147482647, still fits and so must log nothing.
    for (const Row& row : {
             Row{kMin, 1700000000, kMax,
                 "#Away# The time away from -2147483648 to 1700000000 is out of range; held at 2147483647"},
             Row{2000000000, -2000000000, kMin,
                 "#Away# The time away from 2000000000 to -2000000000 is out of range; held at -2147483648"},
             Row{kMax, 1000, 1000 - kMax, nullptr},
         }) {
        auto clock = std::make_shared<ScriptedClock>();
        clock->start = row.start;
        clock->now = row.now;
        clock->limit = 3600;
        AwayService away(clock, nullptr, nullptr);
        platform::LogCapture log;
        EXPECT_EQ(away.CalculateRealTimeAway(), row.real) << row.start << " " << row.now;
        // With the limit at 3600 the upper edge becomes 3600, while the lower edge passes through
        // unchanged.
        EXPECT_EQ(away.CalculateLimitedTimeAway(), std::min(row.real, 3600)) << row.start << " " << row.now;
        // Two lines are expected because the real and the limited calculation each compute the
        // difference afresh and each report it.
        if (row.line)
            EXPECT_EQ(log.Count(row.line), 2) << row.start << " " << row.now;
        else
            EXPECT_TRUE(log.Messages().empty()) << row.start << " " << row.now;
    }
}

// Guards against caching: a changed limit must show in the next answer, and one real-time
// calculation asks for the start first and then for now.
TEST(AwayServiceTest, EveryAnswerAsksThePortsAgain) {
    auto clock = std::make_shared<ScriptedClock>();
    clock->limit = 3600;
    AwayService away(clock, nullptr, nullptr);
    EXPECT_EQ(away.CalculateTimeAwayLimit(), 3600);
    clock->limit = 7200;
    EXPECT_EQ(away.CalculateTimeAwayLimit(), 7200);
    // Cleared so that the log holds the questions of the next call alone.
    clock->asked.clear();
    (void)away.CalculateRealTimeAway();
    EXPECT_EQ(clock->asked, (std::vector<std::string>{"start", "now"}));
    EXPECT_EQ(away.SimulateGame(60), nullptr);  // no simulator bound
}

TEST(AwayServiceTest, InstallerBindsOneServiceThatSimulatesThroughThePort) {
    platform::DiContainer container;
    auto clock = std::make_shared<ScriptedClock>();
    auto simulator = std::make_shared<Simulator>();
    // The ports are bound before the installer runs, and the installed service is then resolved
    // only by its primary interface.
    container.Bind<Secondary::IAwayTimeService>().FromInstance(clock);
    container.Bind<Secondary::IAwaySimulatorService>().FromInstance(simulator);
    wiring::AwayModuleInstaller installer;
    installer.InstallBindings(container);

    const auto away = container.Resolve<Primary::IAwayService>();
    ASSERT_NE(away, nullptr);
    // A second resolve must return the same instance.
    EXPECT_EQ(container.Resolve<Primary::IAwayService>(), away);
    const auto result = away->SimulateGame(300);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->MoneyGenerated(), 600.0);
    EXPECT_EQ(simulator->simulated, std::vector<int>{300});
}

TEST(AwayServiceTest, AuthoredSettingsAssetReads) {
    const auto settings = core::kernel::LoadSettingsAsset<AwayService::Settings>(
        nlohmann::ordered_json("settings/away/AwayServiceSettings"), "AwayServiceTest");
    EXPECT_FALSE(settings->forceAwayTime);
    EXPECT_EQ(settings->forcedTime, 60);
    // The text "x" is not a number, so forcedTime comes out as 60, while the valid flag beside it
    // is still read. One bad key does not spoil the rest of the document.
    const auto inlineDocument =
        AwayService::Settings::FromJson({{"forceAwayTime", true}, {"forcedTime", "x"}});
    EXPECT_TRUE(inlineDocument.forceAwayTime);
    EXPECT_EQ(inlineDocument.forcedTime, 60);
}

}  // namespace
}  // namespace modules::away
