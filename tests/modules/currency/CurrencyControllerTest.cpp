/*
 * Checks a currency controller against recording ports: what a change does to its amounts, and
 * what it tells the listener, the statistics, the analytics and the save. Rig owns the ports and
 * Make injects them into a new controller, so controllers from one rig share statistics and saved
 * text. Amounts are doubles, while analytics gets a rounded int. Much of the file is about what
 * must not change: a refused operation leaves the amounts, listener and analytics as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/currency/CurrencyController.h"
#include "modules/currency/CurrencyModelConversor.h"
#include "modules/currency/CurrencySaveModel.h"
#include "modules/currency/CurrencyStatistic.h"
#include "modules/currency/ResourceAmount.h"
#include "modules/statistics/StatisticsSystem.h"
#include "platform/log/LogCapture.h"

namespace modules::currency {
namespace {

using core::analytics_events::ResourceEvent;
using Money = CurrencyController<CurrencyModel, CurrencySaveModel>;

// Turns each call into one line of text, so a test can compare the calls, their order and their
// arguments at once.
struct RecordingListener : Secondary::ICurrencyEventListener {
    void OnAmountAdded(double delta, double total, const std::string& type, const std::string& tag) override {
        heard.push_back("added " + Text(delta) + " total " + Text(total) + " " + type + " " + tag);
    }
    void OnAmountSpent(double delta, double total, const std::string& type, const std::string& tag) override {
        heard.push_back("spent " + Text(delta) + " total " + Text(total) + " " + type + " " + tag);
    }
    // std::to_string writes six decimals, and the cut keeps the first of them: 50 becomes
    // "50.000000" and then "50.0". Digits are dropped, not rounded, so 100.57 would read "100.5".
    static std::string Text(double v) { return std::to_string(v).substr(0, std::to_string(v).find('.') + 2); }
    std::vector<std::string> heard;
};

// Keeps the record as the JSON text the save document would hold.
struct JsonPersistence : Secondary::ICurrencyPersistenceService<CurrencySaveModel> {
    // Empty text stands for a save without this currency and gives null, on which the controller
    // keeps its state.
    std::shared_ptr<const CurrencySaveModel> Load() override {
        return text.empty() ? nullptr : json.DeserializeObject<CurrencySaveModel>(text);
    }
    void Save(std::shared_ptr<CurrencySaveModel> record) override {
        // A record that cannot be serialized leaves the text empty, which Load then treats as no
        // record.
        text = json.SerializeObject(*record).value_or("");
    }
    core::json::JsonSystem json{nullptr};
    std::string text;
};

// The ports outlive a single controller, so a second one made from the same rig can load what the
// first one saved.
struct Rig {
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<statistics::StatisticsSystem> statistics =
        std::make_shared<statistics::StatisticsSystem>();
    std::shared_ptr<JsonPersistence> persistence = std::make_shared<JsonPersistence>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();

    // The ports arrive through OnInject after construction, not through the constructor; a
    // controller that never gets them still keeps its amounts.
    std::unique_ptr<Money> Make(const std::string& type) {
        auto money = std::make_unique<Money>(type);
        money->OnInject(listener, std::make_shared<CurrencyStatistic>(statistics), persistence,
                        std::make_shared<CurrencyModelConversor>(), analytics);
        return money;
    }
};

TEST(CurrencyControllerTest, GainsAndPurchasesMoveTheirAmountsStatisticsAndAnalytics) {
    Rig rig;
    auto money = rig.Make("Money");
    // The second and third arguments become the item type and item id in analytics; the fourth is
    // the tag the listener hears.
    money->AddAmount(50, "ClientAttended", "chair_1", "SERVICE");
    EXPECT_TRUE(money->SpendAmount(30, "Upgrade", "chair_1", "UPGRADE"));
    // Spending lowers the current amount alone: 50 - 30 = 20, while the accumulated and lifetime
    // amounts stay at 50.
    EXPECT_EQ(money->GetAmount(), 20);
    EXPECT_EQ(money->GetAccumulatedAmount(), 50);
    EXPECT_EQ(money->GetLifeTimeAmount(), 50);
    EXPECT_EQ(rig.statistics->GetDouble("CURRENT_MONEY"), 20);
    // The maximum keeps the highest balance reached, so the later drop to 20 does not pull it
    // down.
    EXPECT_EQ(rig.statistics->GetDouble("MAX_REACH_MONEY"), 50);
    EXPECT_EQ(rig.statistics->GetDouble("ACUMULATED_MONEY"), 50);
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"added 50.0 total 50.0 Money SERVICE",
                                                             "spent 30.0 total 20.0 Money UPGRADE"}));
    const auto events = rig.analytics->EventsOf<ResourceEvent>();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->OperationType, ResourceEvent::EType::Addition);
    EXPECT_EQ(*events[0]->ItemType, "ClientAttended");
    EXPECT_EQ(*events[0]->ItemId, "chair_1");
    EXPECT_EQ(events[0]->ResourceAmount, 50);
    EXPECT_EQ(*events[0]->ResourceType, "Money");
    EXPECT_EQ(events[1]->OperationType, ResourceEvent::EType::Substraction);
    // A spend is reported as a positive 30; its direction is carried by the operation type.
    EXPECT_EQ(events[1]->ResourceAmount, 30);
}

TEST(CurrencyControllerTest, APriceAboveTheBalanceChangesAndReportsNothing) {
    Rig rig;
    auto money = rig.Make("Money");
    money->AddAmount(100, "x", "y");
    // Drops what the setup addition reported, so that an empty list below means the refusal was
    // silent.
    rig.listener->heard.clear();
    rig.analytics->Clear();
    EXPECT_FALSE(money->CanAffordCurrencyPrice(100.5));
    EXPECT_FALSE(money->SpendAmount(100.5, "x", "y"));
    EXPECT_EQ(money->GetAmount(), 100);
    EXPECT_TRUE(rig.listener->heard.empty());
    EXPECT_TRUE(rig.analytics->events.empty());
    // The comparison includes equality: with 100 in hand, 100.5 is refused but exactly 100 can be
    // spent.
    EXPECT_TRUE(money->SpendAmount(100, "x", "y"));
    EXPECT_EQ(money->GetAmount(), 0);
    // The line ends in a space because no tag was passed and the listener got an empty one.
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"spent 100.0 total 0.0 Money "}));
}

TEST(CurrencyControllerTest, SetAmountCountsAsAnAdditionAndResetKeepsTheLifetime) {
    Rig rig;
    auto money = rig.Make("Money");
    money->AddAmount(100, "x", "y");
    money->SetAmountPending(7);
    rig.listener->heard.clear();
    // The new value counts as a gain in full, not as the difference from the old one: the balance
    // goes from 100 to 10, the accumulated amount from 100 to 110, and the listener hears a delta
    // of 10.
    money->SetAmount(10, "CHEAT");
    EXPECT_EQ(money->GetAmount(), 10);
    EXPECT_EQ(money->GetAccumulatedAmount(), 110);
    EXPECT_EQ(rig.listener->heard, (std::vector<std::string>{"added 10.0 total 10.0 Money CHEAT"}));
    // SetAmount has no item to name, so SET fills both the item type and the item id.
    EXPECT_EQ(*rig.analytics->EventsOf<ResourceEvent>().back()->ItemType, "SET");
    EXPECT_EQ(*rig.analytics->EventsOf<ResourceEvent>().back()->ItemId, "SET");
    EXPECT_EQ(rig.statistics->GetDouble("MAX_REACH_MONEY"), 100);  // 10 is no new maximum

    rig.listener->heard.clear();
    // Clears the current, pending and accumulated amounts without telling the listener. The
    // lifetime amount keeps its 100 + 10.
    money->ResetCurrency();
    EXPECT_EQ(money->GetAmount(), 0);
    EXPECT_EQ(money->GetAmountPending(), 0);
    EXPECT_EQ(money->GetAccumulatedAmount(), 0);
    EXPECT_EQ(money->GetLifeTimeAmount(), 110);
    EXPECT_TRUE(rig.listener->heard.empty());
}

TEST(CurrencyControllerTest, NonFiniteAmountsAndNegativePricesAreRefusedWithALine) {
    // NaN needs a check of its own because comparisons such as < and > with it are false, so a
    // plain limit test can let it through. Once in the balance it would stay there through later
    // additions and subtractions.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* operation;
        double amount;
        std::function<void(Money&, double)> apply;
    };
    // The operation name is also the word expected in the log line. The -50 row is finite, so it
    // is refused for its sign. Negative infinity as a price matters because it is below any
    // balance and would pass a simple comparison.
    const Row rows[] = {
        {"AddAmount", kNaN, [](Money& m, double a) { m.AddAmount(a, "x", "y"); }},
        {"AddAmount", kInf, [](Money& m, double a) { m.AddAmount(a, "x", "y"); }},
        {"AddAmount", -kInf, [](Money& m, double a) { m.AddAmount(a, "x", "y"); }},
        {"SpendAmount", kNaN, [](Money& m, double a) { EXPECT_FALSE(m.SpendAmount(a, "x", "y")); }},
        {"SpendAmount", kInf, [](Money& m, double a) { EXPECT_FALSE(m.SpendAmount(a, "x", "y")); }},
        {"SpendAmount", -kInf, [](Money& m, double a) { EXPECT_FALSE(m.SpendAmount(a, "x", "y")); }},
        {"SpendAmount", -50, [](Money& m, double a) { EXPECT_FALSE(m.SpendAmount(a, "x", "y")); }},
        {"SetAmount", kNaN, [](Money& m, double a) { m.SetAmount(a); }},
        {"SetAmount", -kInf, [](Money& m, double a) { m.SetAmount(a); }},
        {"SetAmountPending", kNaN, [](Money& m, double a) { m.SetAmountPending(a); }},
        {"SetAmountPending", kInf, [](Money& m, double a) { m.SetAmountPending(a); }},
        {"CanAffordCurrencyPrice", kNaN,
         [](Money& m, double a) { EXPECT_FALSE(m.CanAffordCurrencyPrice(a)); }},
        {"CanAffordCurrencyPrice", -kInf,
         [](Money& m, double a) { EXPECT_FALSE(m.CanAffordCurrencyPrice(a)); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.operation << " " << row.amount);
        // A new rig for each row keeps one operation's effects out of the next row's checks.
        Rig rig;
        auto money = rig.Make("Money");
        money->AddAmount(100, "x", "y");
        // Pending starts at 5 rather than 0, so a refused call that reset it would be noticed.
        money->SetAmountPending(5);
        rig.listener->heard.clear();
        rig.analytics->Clear();
        // Starts after the setup, so the captured line can come from the row's operation alone.
        platform::LogCapture log;
        row.apply(*money, row.amount);
        EXPECT_TRUE(log.ContainsSubstring(std::string("#Currency# Money: ") + row.operation + " refused"));
        EXPECT_EQ(money->GetAmount(), 100);
        EXPECT_EQ(money->GetAmountPending(), 5);
        EXPECT_EQ(money->GetAccumulatedAmount(), 100);
        EXPECT_EQ(money->GetLifeTimeAmount(), 100);
        EXPECT_TRUE(rig.listener->heard.empty());
        EXPECT_TRUE(rig.analytics->events.empty());
        EXPECT_EQ(rig.statistics->GetDouble("CURRENT_MONEY"), 100);
        // Still affordable and spendable: the balance was not spoiled.
        EXPECT_TRUE(money->SpendAmount(100, "x", "y"));
    }
    // Zero is the boundary of the negative price rule: it is accepted even though this new
    // controller has a balance of 0.
    Rig rig;
    auto money = rig.Make("Money");
    EXPECT_TRUE(money->SpendAmount(0, "x", "y"));  // a free item
}

TEST(CurrencyControllerTest, NonFiniteAmountsReadFromASaveLoadAsZeroWithALine) {
    Rig rig;
    // JSON has no number for NaN or infinity, so they stand in the text as strings.
    rig.persistence->text = R"({"currencyType":"Money","amount":"NaN","amountPending":"Infinity",)"
                            R"("accumulatedAmount":"-Infinity","lifetimeAmount":12.5})";
    auto money = rig.Make("Money");
    platform::LogCapture log;
    money->Load();
    EXPECT_EQ(money->GetAmount(), 0);
    EXPECT_EQ(money->GetAmountPending(), 0);
    EXPECT_EQ(money->GetAccumulatedAmount(), 0);
    // Fields are repaired one by one: the valid 12.5 survives next to three that were set to zero,
    // and it gets no log line.
    EXPECT_EQ(money->GetLifeTimeAmount(), 12.5);
    for (const char* field : {"amount", "amountPending", "accumulatedAmount"})
        EXPECT_TRUE(log.ContainsSubstring(std::string("#Currency# Money: the saved ") + field)) << field;
    EXPECT_FALSE(log.ContainsSubstring("the saved lifetimeAmount"));
    money->AddAmount(10, "x", "y");
    EXPECT_TRUE(money->CanAffordCurrencyPrice(10));
    money->Save();
    // The 10 added after loading gives 0 + 10 and 12.5 + 10 = 22.5, and the strings are replaced
    // by ordinary numbers.
    EXPECT_EQ(rig.persistence->text, R"({"currencyType":"Money","amount":10.0,"amountPending":0.0,)"
                                     R"("accumulatedAmount":10.0,"lifetimeAmount":22.5})");
}

// Two controllers whose types differ in case share one statistic. It is added to, not overwritten,
// hence 5 + 5 = 10.
TEST(CurrencyControllerTest, StatisticNamesUpperCaseTheCurrencyType) {
    Rig rig;
    rig.Make("Money")->AddAmount(5, "x", "y");
    rig.Make("money")->AddAmount(5, "x", "y");
    EXPECT_EQ(rig.statistics->GetDouble("ACUMULATED_MONEY"), 10);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond int are held at its
// limits, because converting an out-of-range double to int is undefined in C++; -2147483648.6, for
// example, ends at kMin. NaN has no nearest integer and gives 0.
TEST(CurrencyControllerTest, AnalyticsAmountsRoundHalfToEvenWithinTheInt32Range) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        double amount;
        int expected;
    };
    const Row rows[] = {
        {2.5, 2},
        {3.5, 4},
        {2.4999, 2},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1e12, kMax},
        {-1e12, kMin},
        {2147483646.5, 2147483646},
        {2147483647.4, kMax},
        {-2147483648.6, kMin},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), kMax},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(ToResourceAmount(row.amount), row.expected);
    }
    Rig rig;
    // The event sent by the controller goes through the same rounding.
    rig.Make("Money")->AddAmount(3.5, "x", "y");
    EXPECT_EQ(rig.analytics->EventsOf<ResourceEvent>()[0]->ResourceAmount, 4);
}

TEST(CurrencyControllerTest, SaveAndLoadRoundTripTheFiveFieldsThroughJson) {
    Rig rig;
    auto money = rig.Make("Money");
    // Far beyond the int range, with a fraction of a quarter that a double holds exactly, so the
    // values can be compared without a tolerance.
    money->AddAmount(1234567890123.25, "x", "y");
    money->SpendAmount(0.5, "x", "y");
    money->SetAmountPending(3);
    money->Save();
    // Pins the exact text, including field names and their order, and the split after the spend:
    // only the current amount lost 0.5.
    EXPECT_EQ(rig.persistence->text,
              R"({"currencyType":"Money","amount":1234567890122.75,"amountPending":3.0,)"
              R"("accumulatedAmount":1234567890123.25,"lifetimeAmount":1234567890123.25})");

    // Made with another type on purpose, to show that loading takes over the type from the record.
    auto restored = rig.Make("Other");
    rig.listener->heard.clear();
    restored->Load();
    EXPECT_EQ(restored->CurrencyType(), "Money");  // the record's type
    EXPECT_EQ(restored->GetAmount(), 1234567890122.75);
    EXPECT_EQ(restored->GetAmountPending(), 3);
    EXPECT_EQ(restored->GetLifeTimeAmount(), 1234567890123.25);
    // Loading restores amounts but is not a gain, so the listener hears nothing.
    EXPECT_TRUE(rig.listener->heard.empty());

    rig.persistence->text.clear();  // a save without the currency keeps the state
    restored->Load();
    EXPECT_EQ(restored->GetAmount(), 1234567890122.75);
}

TEST(CurrencyControllerTest, WithoutOptionalPortsChangesStillApply) {
    // OnInject is never called here, so the listener, statistics, persistence and analytics are
    // all absent.
    Money money("Money");
    money.AddAmount(5, "x", "y");
    EXPECT_TRUE(money.SpendAmount(2, "x", "y"));
    EXPECT_EQ(money.GetAmount(), 3);
    money.Save();  // no persistence: logged, nothing else
    money.Load();
    EXPECT_EQ(money.GetAmount(), 3);
}

}  // namespace
}  // namespace modules::currency
