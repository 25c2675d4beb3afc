/*
 * Runs the actions that make a client owe something and the one that collects it. Style pay and
 * selling stand purchases are appended to the client's own wallet as expenses; ProcessClientWallet
 * then credits them to the salon's currencies and the daily summary. The shampoo action adds no
 * pay itself but sets the request flags that later double or triple the style pay. Random outcomes
 * are made repeatable either by replacing the action's generatorOf or by relying on the clock's
 * fixed second as the seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientActionsRig.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/log/LogCapture.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/clients/actions/ClientPaymentActions.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"

namespace clientactionstest {
namespace {

using namespace salon::game::clients::actions;

// The one loaded city, with its record.
struct LoadedCity : modules::city::Primary::ICitySystem {
    // The city model shares the record with the test, and this one controller answers for the
    // current city.
    explicit LoadedCity(std::shared_ptr<const VeskoCityStaticModel> record)
        : current(std::make_shared<modules::city::CityController>(
              std::make_shared<salon::game::city::VeskoCityModel>(1, std::move(record), nullptr),
              modules::city::CityController::Ports{})) {}
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    // Stays empty although a city is loaded; that city is reached through CurrentLoadedCity or
    // FindCity.
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    // The id is ignored: whichever city is asked for, the loaded one is returned.
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return current; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return true; }
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
};

// GoogleTest builds a new fixture for each test, so wallets, summary and person ids start afresh
// every time, but they carry over between the cases looped inside one test.
struct ClientPaymentActionsTest : ::testing::Test, ClientActionsRig {};

// The flags add to the bonus factor and do not multiply the result. With pay 100 and bonus 0.2,
// plain is 100 * 1.2 = 120, doubled is 100 * (1.2 + 1) = 220 and tripled is 100 * (1.2 + 2) = 320.
// Doubling the boosted pay would give 240 instead.
TEST_F(ClientPaymentActionsTest, TheStyleExpenseAddsTheDoublingToTheBonus) {
    struct Case {
        const char* name;
        eStyleType type;
        bool doubled, tripled;
        float money;
        eExpenseMode mode;
    };
    const std::vector<Case> cases = {
        {"plain", eStyleType::Hair, false, false, 120, eExpenseMode::Plain},
        {"doubled", eStyleType::Hair, true, false, 220, eExpenseMode::Doubled},
        {"tripled wins over doubled", eStyleType::Beard, true, true, 320, eExpenseMode::Tripled},
    };
    bonuses->style[eUpgradeResourceType::Money] = 0.2f;
    bonuses->style[eUpgradeResourceType::Reputation] = 0.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto client = Served(Style(c.type, 100, 10), Staff());
        // Only the money flags are set, so the reputation entry has to stay plain: 10 * (1 + 0.5)
        // = 15 in every case.
        client->Requests()->HaveDoubledMoney = c.doubled;
        client->Requests()->HaveTripledMoney = c.tripled;
        // The summary is shared by all the cases, so the cut is checked as a step of one from the
        // count before.
        const int cutsBefore = summary->current->cutsDone;
        const auto action = Action<AddExpenseFromStyleJob>(client);
        action->OnEnter();

        EXPECT_TRUE(action->IsFinished());
        EXPECT_EQ(summary->current->cutsDone, cutsBefore + 1);
        const auto& expenses = client->Wallet()->ExpenseHistory();
        // Stops the test when the count is wrong, since both entries are indexed below. The order
        // is part of the check: money first, reputation second.
        ASSERT_EQ(expenses.size(), 2u);
        const auto expected = c.type == eStyleType::Beard ? eExpenseType::Beard : eExpenseType::Hair;
        EXPECT_EQ(expenses[0].currencyType, eExpenseCurrency::Money);
        EXPECT_EQ(expenses[0].expenseType, expected);
        EXPECT_FLOAT_EQ(expenses[0].amount, c.money);
        EXPECT_EQ(expenses[0].mode, c.mode);
        // Reputation keeps its own flags: plain here.
        EXPECT_EQ(expenses[1].currencyType, eExpenseCurrency::Reputation);
        EXPECT_FLOAT_EQ(expenses[1].amount, 15);
        EXPECT_EQ(expenses[1].mode, eExpenseMode::Plain);
    }
}

// Both cases finish the action all the same, so the client's machine can go on; only the log tells
// that no pay was added.
TEST_F(ClientPaymentActionsTest, AStyleExpenseWithoutRequestOrEmployeeIsLoggedAndAddsNothing) {
    struct Case {
        const char* name;
        bool withStyle, withEmployee;
        const char* line;
    };
    // The ids in the lines follow the order in which persons are made. In the first case Staff()
    // runs as an argument before Served makes its client, so the client is the second person; the
    // second case makes no employee, so its client is the third. Making another person earlier
    // shifts these numbers.
    const std::vector<Case> cases = {
        {"no request", false, true,
         "#Clients# Action AddExpenseFromStyleJob: client 2 has no current request"},
        {"no employee", true, false,
         "#Clients# Action AddExpenseFromStyleJob: client 3 has no attending employee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto client =
            Served(c.withStyle ? Style(eStyleType::Hair, 100) : nullptr, c.withEmployee ? Staff() : nullptr);
        // Created before the action runs so that its messages are caught, and renewed for each
        // case so that an earlier line cannot satisfy a later check.
        platform::LogCapture log;
        const auto action = Action<AddExpenseFromStyleJob>(client);
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
        EXPECT_TRUE(client->Wallet()->ExpenseHistory().empty());
        // The summary is not replaced between the cases, so 0 here means that none of the cases so
        // far counted a cut.
        EXPECT_EQ(summary->current->cutsDone, 0);
        // On a mismatch the last captured message is printed, if there is one.
        EXPECT_TRUE(log.Contains(c.line)) << (log.Messages().empty() ? "" : log.Messages().back());
    }
}

// Money takes the first draw and reputation the second. Each draw is compared with the triple
// chance and, failing that, with the double chance. A second draw for the double would shift the
// reputation draw and break the cases below.
TEST_F(ClientPaymentActionsTest, OneShampooDrawPerCurrencyDecidesTripleOrDouble) {
    // Both draws are first doubles of the generator the seam makes; the chances sit around them.
    const auto draws = [] {
        // Braces make the two calls run from left to right, so `first` really is the first draw.
        // As arguments in parentheses their order would not be fixed.
        auto generator = platform::Random::FromWholeSeconds(42);
        return std::pair{generator.NextDouble(), generator.NextDouble()};
    }();
    const float u1 = static_cast<float>(draws.first);
    const float u2 = static_cast<float>(draws.second);
    struct Case {
        const char* name;
        float moneyTriple, moneyDouble, reputationTriple, reputationDouble;
        bool tripledMoney, doubledMoney, tripledReputation, doubledReputation;
        int triples, doubles;
    };
    // In the first case the double chances are 1 and would win too, but the triple takes
    // precedence. In the second the draw u1 lies above u1 - 0.01 and below u1 + 0.01, so it misses
    // the triple and gets the double. The last case mixes the outcomes to show that the currencies
    // are decided apart.
    const std::vector<Case> cases = {
        {"below both triples", u1 + 0.01f, 1, u2 + 0.01f, 1, true, false, true, false, 2, 0},
        {"between triple and double", u1 - 0.01f, u1 + 0.01f, u2 - 0.01f, u2 + 0.01f, false, true, false,
         true, 0, 2},
        {"above both", u1 - 0.02f, u1 - 0.01f, 0, 0, false, false, false, false, 0, 0},
        {"money triple, reputation double", u1 + 0.01f, 0, 0, u2 + 0.01f, true, false, false, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new summary for each case, so that the triple and double counts can be compared as
        // totals.
        summary->current = std::make_shared<DailySummary>();
        bonuses->shampoo = {
            {{eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Money}, c.moneyTriple},
            {{eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Money}, c.moneyDouble},
            {{eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Reputation}, c.reputationTriple},
            {{eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Reputation}, c.reputationDouble}};
        const auto client = Served(Style(eStyleType::Hair, 100), Staff());
        client->Requests()->HaveDoubledMoney = true;  // a triple clears it
        const auto action = Action<ProcessShampooEffects>(client);
        std::vector<std::int64_t> seeds;
        // Records the seed it is asked for but always builds the generator from 42, so the action
        // draws exactly u1 and u2.
        action->generatorOf = [&seeds](std::int64_t seconds) {
            seeds.push_back(seconds);
            return platform::Random::FromWholeSeconds(42);
        };
        action->OnEnter();

        EXPECT_TRUE(action->IsFinished());
        // One entry means that one generator served both currencies, and its value shows that the
        // seed is the clock's real time.
        EXPECT_EQ(seeds, std::vector<std::int64_t>{clock->now});
        const auto& r = *client->Requests();
        EXPECT_TRUE(r.HasUsedShampooChair);
        EXPECT_EQ(r.HaveTripledMoney, c.tripledMoney);
        // The flag was set to true beforehand. A triple clears it, a double sets it, and with
        // neither it keeps its value, so the case above both chances expects true although nothing
        // was won.
        EXPECT_EQ(r.HaveDoubledMoney, c.doubledMoney || (!c.tripledMoney && !c.doubledMoney));
        EXPECT_EQ(r.HaveTripledReputation, c.tripledReputation);
        EXPECT_EQ(r.HaveDoubledReputation, c.doubledReputation);
        EXPECT_EQ(summary->current->tripleBonusWon, c.triples);
        EXPECT_EQ(summary->current->doubleBonusWon, c.doubles);
    }
}

// generatorOf is left as the action has it, so this covers the seeding that the other shampoo test
// replaces.
TEST_F(ClientPaymentActionsTest, ClientsServedWithinOneSecondDrawAlike) {
    // A chance just above the draw of this second: every client of the second wins, whatever came before.
    auto generator = platform::Random::FromWholeSeconds(clock->now);
    // The added 0.001 keeps the chance above the draw after rounding to float.
    bonuses->shampoo[{eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Money}] =
        static_cast<float>(generator.NextDouble()) + 0.001f;
    // Each action starts a generator from the same second and so gets the same first draw. One
    // generator shared by the clients would move on and could lose for the second or third.
    for (int i = 0; i < 3; ++i) {
        const auto client = Served(Style(eStyleType::Hair, 100), Staff());
        Action<ProcessShampooEffects>(client)->OnEnter();
        EXPECT_TRUE(client->Requests()->HaveTripledMoney) << i;
    }
    // The summary is not replaced in the loop, so the three wins add up.
    EXPECT_EQ(summary->current->tripleBonusWon, 3);
}

// The general chance counts for both items and an item's own chance for that item alone. The
// general price bonus likewise raises both prices.
TEST_F(ClientPaymentActionsTest, TheSellingStandSellsOnlyWhenBuiltAtTheCitysPricesWithTheBonuses) {
    auto record = std::make_shared<VeskoCityStaticModel>();
    record->itemAPrice = 10;
    record->itemBPrice = 20;
    // Bound before the first Action call, because the action takes the city with its prices from
    // the container when it is injected.
    container->Bind<modules::city::Primary::ICitySystem>().FromInstance(
        std::shared_ptr<modules::city::Primary::ICitySystem>(std::make_shared<LoadedCity>(record)));
    scene.records->Add("B_SELLING_STAND", "SellingStand");
    // The last argument is the level; 0 means the stand is not built yet.
    auto stand = scene.Bind<VeskoZoneController>("B_SELLING_STAND", "B_SELLING_STAND",
                                                 scene.Object("Stand")->AddComponent<VeskoZoneView>(), 0);
    // Ends the test here if the zone could not be made, since `stand` is dereferenced below.
    ASSERT_NE(stand, nullptr);
    using Key = std::pair<eUpgradeSubSystemType, eUpgradeResourceType>;
    const Key general{eUpgradeSubSystemType::General, eUpgradeResourceType::Chance};
    const Key itemB{eUpgradeSubSystemType::ItemB, eUpgradeResourceType::Chance};
    // The general chance of 1 would sell for certain, so an empty history in the next check can
    // only come from the missing stand.
    bonuses->stand = {{general, 1},
                      {{eUpgradeSubSystemType::General, eUpgradeResourceType::Price}, 0.5f},
                      {{eUpgradeSubSystemType::ItemA, eUpgradeResourceType::Price}, 0.25f}};
    const auto unbuilt = Served(nullptr, nullptr);
    Action<SetSellingStandItemsPurchase>(unbuilt)->OnEnter();
    EXPECT_TRUE(unbuilt->Wallet()->ExpenseHistory().empty()) << "not built: nothing, whatever the chances";

    // Changes the level of the zone already in the scene, so the same stand now counts as built
    // for the cases below.
    stand->model()->level = 1;
    struct Case {
        const char* name;
        float generalChance, itemBChance;
        std::vector<std::pair<eExpenseType, float>> bought;
    };
    // Item A costs 10 * (1.5 + 0.25) = 17.5 and item B 20 * 1.5 = 30. In the second case the
    // general chance is 0 and item A has no chance of its own, so only B is sold.
    const std::vector<Case> cases = {
        // Price factor 1 + 0.5, plus each item's own price bonus.
        {"both items", 1, 0, {{eExpenseType::PurchaseItemA, 17.5f}, {eExpenseType::PurchaseItemB, 30}}},
        {"item B only", 0, 1, {{eExpenseType::PurchaseItemB, 30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the two chances are overwritten; the price bonuses set above stay in force for
        // every case.
        bonuses->stand[general] = c.generalChance;
        bonuses->stand[itemB] = c.itemBChance;
        const auto client = Served(nullptr, nullptr);
        const auto action = Action<SetSellingStandItemsPurchase>(client);
        std::vector<std::int64_t> seeds;
        action->generatorOf = [&seeds](std::int64_t seconds) {
            seeds.push_back(seconds);
            // Passes the seed through unchanged. The drawn values do not matter here, as the
            // chances are 0 or 1.
            return platform::Random::FromWholeSeconds(seconds);
        };
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
        EXPECT_EQ(seeds, std::vector<std::int64_t>{clock->now}) << "one generator, seeded with the real time";
        std::vector<std::pair<eExpenseType, float>> bought;
        for (const auto& expense : client->Wallet()->ExpenseHistory()) {
            EXPECT_EQ(expense.currencyType, eExpenseCurrency::Money);
            EXPECT_EQ(expense.mode, eExpenseMode::Plain);
            bought.emplace_back(expense.expenseType, expense.amount);
        }
        // Compares the amounts exactly, which works because 17.5 and 30 have exact float values.
        // It also fixes the order, item A before item B.
        EXPECT_EQ(bought, c.bought);
    }
}

// The expense comes from the real style action, so this covers the way from the style's pay to the
// salon's currencies.
TEST_F(ClientPaymentActionsTest, PaymentCreditsTheWalletSetsTheStatisticAndCountsTheClient) {
    const auto employee = Staff();
    const auto client = Served(Style(eStyleType::Hair, 100, 10), employee);
    bonuses->style[eUpgradeResourceType::Money] = 0.2f;
    Action<AddExpenseFromStyleJob>(client)->OnEnter();

    const auto pay = Action<ProcessClientWallet>(client);
    pay->OnEnter();
    EXPECT_TRUE(pay->IsFinished());
    // 100 * (1 + 0.2) = 120. No reputation bonus is set, so the style's 10 arrives unchanged.
    EXPECT_DOUBLE_EQ(currencies->money, 120);
    EXPECT_EQ(currencies->reputation, 10);
    EXPECT_DOUBLE_EQ(summary->current->moneyWon, 120);
    EXPECT_DOUBLE_EQ(statisticsSystem->GetDouble("CLIENT_MONEY_PAYMENT_COUNT"), 120);
    EXPECT_EQ(employee->ClientsAttended()->TotalClientsAttended(), 1);

    // A client nobody served pays what it owes and counts for nobody.
    const auto alone = Served(nullptr, nullptr);
    // Entered by hand, as this client has no style and no employee from which an expense could
    // come.
    alone->Wallet()->AddExpense(eExpenseType::PurchaseItemA, eExpenseCurrency::Money, 7, eExpenseMode::Plain);
    Action<ProcessClientWallet>(alone)->OnEnter();
    // The currencies still hold the 120 of the first payment, so 7 more makes 127, while the
    // employee's count stays at 1.
    EXPECT_DOUBLE_EQ(currencies->money, 127);
    EXPECT_EQ(employee->ClientsAttended()->TotalClientsAttended(), 1);
}

}  // namespace
}  // namespace clientactionstest
