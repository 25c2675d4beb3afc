/*
 * Drives a client's wallet through pending expenses, payments and tavern ticks, then checks what
 * reached the currency service, the daily summary and the widgets. The fixture binds fakes into
 * the rig's container and only then builds a client and an employee, who is assigned to the
 * client. A test adds expenses, processes them and reads the fakes back. Widgets queue up: one
 * shows, and the next waits until the first reports that it is hidden, which a test triggers by
 * hand. The wallet draws from a generator the fixture holds, so a chosen seed fixes a tavern
 * tick's outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {
namespace {

// Money and reputation calls share this one shape, so they land in one list and their order can be
// checked. The comparison is exact, which fits because payments arrive rounded to whole numbers.
struct Credit {
    std::string currency;
    double amount;
    std::string itemType;
    eCurrencyConcept concept_;
    bool operator==(const Credit&) const = default;
};

struct WalletCurrencies : styletest::Wallet {
    std::vector<Credit> credits;
    void AddMoney(double amount, const std::string& item, eCurrencyConcept concept_) override {
        credits.push_back({"Money", amount, item, concept_});
    }
    void AddReputation(int amount, const std::string& item, eCurrencyConcept concept_) override {
        credits.push_back({"Reputation", static_cast<double>(amount), item, concept_});
    }
};

// All three days are the same object, so a test sees what the wallet wrote whichever accessor it
// used. Replacing current starts a fresh day.
struct Summary : IFinancialSummaryService {
    std::shared_ptr<DailySummary> current = std::make_shared<DailySummary>();
    const std::shared_ptr<DailySummary>& Current() const override { return current; }
    const std::shared_ptr<DailySummary>& LastDay() const override { return current; }
    const std::shared_ptr<DailySummary>& MaxRecordDay() const override { return current; }
    void Initialize() override {}
    void Dispose() override {}
    void OnNewDayStarted() override {}
    void SimulateCurrentSummary(std::shared_ptr<DailySummary>) override {}
    FinancialSummaryPersistentModel Save() const override { return {}; }
    void Load(const FinancialSummaryPersistentModel&) override {}
};

// Total and maximum multipliers return the same field, so these tests do not pin down which of the
// two the wallet asks for.
struct Managers : IVeskoManagerMultipliersService {
    float profits = 1, reputation = 1;
    float GetTotalProfitsMultiplier() const override { return profits; }
    int GetTotalProfitsPercent() const override { return 0; }
    int GetTotalExtraOfflineTime() const override { return 0; }
    float GetMaxProfitsMultiplier() const override { return profits; }
    int GetMaxProfitsPercent() const override { return 0; }
    int GetMaxExtraOfflineTime() const override { return 0; }
    float GetMaxReputationMultiplier() const override { return reputation; }
    int GetMaxReputationPercent() const override { return 0; }
    float GetTotalReputationMultiplier() const override { return reputation; }
    int GetTotalReputationPercent() const override { return 0; }
};

struct ProfitsTable : IProfitsMultiplierSystem {
    std::map<std::string, float> byResource;
    Controllers none;
    const Controllers& Multipliers() const override { return none; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    Controllers Find(const Filter&) const override { return {}; }
    std::shared_ptr<ProfitsMultiplierController> FindFirst(const Filter&) const override { return nullptr; }
    std::shared_ptr<ProfitsMultiplierController> Find(const std::string&) const override { return nullptr; }
    float GetTotalMultiplierForResource(const std::string& resource) const override {
        const auto it = byResource.find(resource);
        // A resource without an entry multiplies by 1, so tests that leave the table empty get
        // unscaled amounts.
        return it == byResource.end() ? 1.0f : it->second;
    }
};

struct WalletCity : Secondary::IVeskoCityPropertiesService {
    float BarTickBaseTime() const override { return 10; }
    int BarTickBaseMoney() const override { return 5; }
    float BarTickMultiplier1Value() const override { return 1.5f; }
    float BarTickMultiplier2Value() const override { return 2.5f; }
    float BarTickMultiplier3Value() const override { return 4; }
};

// Widgets that record what they were given and when they were shown.
struct Widget : IExpenseView {
    // Refers to the pool's log instead of owning one, so that the shows of all widgets form a
    // single sequence. The pool has to outlive its widgets.
    std::vector<std::string>& shows;
    eExpenseCurrency currency{};
    eExpenseMode mode{};
    int amount = 0;
    platform::Ref<platform::GameObject> followed;
    std::weak_ptr<IExpenseViewListener> listener;
    explicit Widget(std::vector<std::string>& shows) : shows(shows) {}
    platform::Vector3 Position() const override { return {}; }
    void SetPosition(platform::Vector3) override {}
    void Initialize(std::weak_ptr<IExpenseViewListener> l, eExpenseCurrency c, eExpenseMode m, int a,
                    platform::Ref<platform::GameObject> t) override {
        listener = std::move(l);
        currency = c;
        mode = m;
        amount = a;
        followed = std::move(t);
    }
    void Show() override {
        shows.push_back(std::string(currency == eExpenseCurrency::Money ? "money " : "reputation ") +
                        std::to_string(amount));
    }
    void Dispose() override {}
    // Reports the widget as hidden, on which the listener releases it and shows the next one. Only
    // tests call this, so a shown widget stays up until then.
    void Finish() {
        if (const auto l = listener.lock()) l->OnViewHide(*this);
    }
};

struct Widgets : IExpenseViewPool {
    std::vector<std::string> shows;
    // Keeps each widget alive after Despawn as well, so a test can still inspect or finish it by
    // its spawn index.
    std::vector<std::shared_ptr<Widget>> spawned;
    int despawned = 0;
    platform::Ref<IExpenseView> Spawn() override {
        spawned.push_back(std::make_shared<Widget>(shows));
        return platform::Ref<IExpenseView>(std::static_pointer_cast<IExpenseView>(spawned.back()));
    }
    void Despawn(const platform::Ref<IExpenseView>&) override { ++despawned; }
};

// The first seed whose first shared-generator draw satisfies the test.
std::uint32_t SeedWhere(const std::function<bool(float)>& wanted) {
    // Looks only at the first value of a fresh generator per seed, so the result holds if the code
    // under test decides on its first draw after seeding. If no seed fits, the test is marked
    // failed and 0 comes back.
    for (std::uint32_t seed = 1; seed < 100000; ++seed) {
        platform::Random random(seed);
        if (wanted(random.Value())) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

struct WalletTest : ::testing::Test {
    clienttest::ClientsRig rig;
    std::shared_ptr<WalletCurrencies> currencies = std::make_shared<WalletCurrencies>();
    std::shared_ptr<Summary> summary = std::make_shared<Summary>();
    std::shared_ptr<Managers> managers = std::make_shared<Managers>();
    std::shared_ptr<ProfitsTable> multipliers = std::make_shared<ProfitsTable>();
    std::shared_ptr<clienttest::Bonuses> bonuses = std::make_shared<clienttest::Bonuses>();
    std::shared_ptr<Widgets> widgets = std::make_shared<Widgets>();
    std::shared_ptr<platform::Random> random = std::make_shared<platform::Random>(1);
    std::shared_ptr<EmployeeController> employee;
    std::shared_ptr<ClientController> client;

    WalletTest() {
        auto& c = *rig.container;
        c.Bind<ICurrencyService>().FromInstance(currencies);
        c.Bind<IFinancialSummaryService>().FromInstance(summary);
        c.Bind<IVeskoManagerMultipliersService>().FromInstance(managers);
        c.Bind<IProfitsMultiplierSystem>().FromInstance(multipliers);
        c.Bind<IBonusService>().FromInstance(bonuses);
        c.Bind<IExpenseViewPool>().FromInstance(widgets);
        c.Bind<Secondary::IVeskoCityPropertiesService>().FromInstance(std::make_shared<WalletCity>());
        c.Bind<platform::Random>().FromInstance(random);
        // Client() injects from the container straight away, so the bindings above must already be
        // in place. The assigned employee also gives payment widgets an object to follow.
        client = rig.Client();
        employee = rig.Employee();
        client->Requests()->AssignEmployee(employee);
    }

    ClientWalletSubController& Wallet() { return *client->Wallet(); }
    platform::Ref<platform::GameObject> ViewObject(const VeskoPeopleController& person) {
        return person.View()->gameObject();
    }
};

TEST_F(WalletTest, APaymentSumsEachCurrencyMultipliesRoundsHalfToEvenAndCredits) {
    struct Case {
        const char* name;
        std::vector<Expense> expenses;
        float profitsManager, reputationManager, moneyMultiplier;
        double money;
        int reputation;
        eExpenseMode moneyMode;
    };
    using T = eExpenseType;
    using C = eExpenseCurrency;
    using M = eExpenseMode;
    // First row: (10 + 5.5) x 1.2 = 18.6, rounded to 19. Doubled does not scale the amount here,
    // it only selects the widget's mode. 12.5 and 13.5 are exact in a float, so they are true ties
    // and go to the even neighbours 12 and 14. Last row: money 10 x 1.5 x 3 = 45, reputation 2.5 x
    // 2 x 1 = 5.
    const std::vector<Case> cases = {
        {"10 doubled and 5.5 plain, manager 1.2",
         {{T::Hair, C::Money, M::Doubled, 10}, {T::Beard, C::Money, M::Plain, 5.5f}},
         1.2f,
         1,
         1,
         19,
         0,
         M::Doubled},
        {"12.5 rounds to 12", {{T::Hair, C::Money, M::Plain, 12.5f}}, 1, 1, 1, 12, 0, M::Plain},
        {"13.5 rounds to 14", {{T::Hair, C::Money, M::Plain, 13.5f}}, 1, 1, 1, 14, 0, M::Plain},
        {"the first mode that is not plain",
         {{T::Hair, C::Money, M::Plain, 1}, {T::Beard, C::Money, M::Tripled, 1}},
         1,
         1,
         1,
         2,
         0,
         M::Tripled},
        {"reputation by the reputation managers and its own multiplier",
         {{T::Hair, C::Reputation, M::Plain, 2.5f}, {T::Hair, C::Money, M::Plain, 10}},
         1.5f,
         2,
         3,
         45,
         5,
         M::Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        currencies->credits.clear();
        summary->current = std::make_shared<DailySummary>();
        managers->profits = c.profitsManager;
        managers->reputation = c.reputationManager;
        multipliers->byResource = {{"Money", c.moneyMultiplier}, {"Reputation", 1}};
        // Each row runs from Initialize to Dispose, since the totals checked below must hold this
        // row's amounts alone.
        Wallet().Initialize();
        for (const auto& e : c.expenses) Wallet().AddExpense(e.expenseType, e.currencyType, e.amount, e.mode);
        widgets->spawned.clear();
        Wallet().ProcessExpenses();
        // Money comes first, and reputation is credited even when it is 0, so a payment makes two
        // calls whatever was pending.
        EXPECT_EQ(currencies->credits,
                  (std::vector<Credit>{{"Money", c.money, "ClientAttended", eCurrencyConcept::Client},
                                       {"Reputation", static_cast<double>(c.reputation), "ClientAttended",
                                        eCurrencyConcept::Client}}));
        EXPECT_DOUBLE_EQ(summary->current->moneyWon, c.money);
        EXPECT_EQ(summary->current->reputationWon, c.reputation);
        EXPECT_FLOAT_EQ(Wallet().TotalMoneyExpenses(), static_cast<float>(c.money));
        EXPECT_EQ(Wallet().TotalReputationExpenses(), c.reputation);
        EXPECT_TRUE(Wallet().ExpenseHistory().empty());
        ASSERT_EQ(widgets->spawned.size(), 2u) << "one widget per currency, +0 included";
        EXPECT_EQ(widgets->spawned[0]->mode, c.moneyMode);
        EXPECT_EQ(widgets->spawned[0]->amount, static_cast<int>(c.money));
        EXPECT_EQ(widgets->spawned[0]->followed, ViewObject(*employee));
        Wallet().Dispose();
    }
}

TEST_F(WalletTest, NonPositiveExpensesAreDroppedAndOnlyThePaidCurrencyLeavesTheHistory) {
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 0, eExpenseMode::Plain);
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, -3, eExpenseMode::Plain);
    EXPECT_TRUE(Wallet().ExpenseHistory().empty());
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 4, eExpenseMode::Plain);
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Reputation, 2, eExpenseMode::Plain);
    // Pays one currency on its own: the 4 money are taken out, while the 2 reputation stay pending
    // for a later call.
    Wallet().ProcessCurrency(eExpenseCurrency::Money);
    ASSERT_EQ(Wallet().ExpenseHistory().size(), 1u);
    EXPECT_EQ(Wallet().ExpenseHistory()[0].currencyType, eExpenseCurrency::Reputation);
}

// 3.0e9 and 5.0e9 exceed 2147483647, the largest 32-bit int. Money is credited as a double and
// passes whole, while reputation and the numbers on both widgets are ints and must stop at the
// maximum, because converting an out-of-range float to int is undefined in C++.
TEST_F(WalletTest, AmountsBeyondThe32BitRangeSaturateInsteadOfWrapping) {
    // Only 10 below the maximum, so adding the payment must saturate as well: a plain int sum
    // would overflow.
    summary->current->reputationWon = std::numeric_limits<std::int32_t>::max() - 10;
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Reputation, 3.0e9f, eExpenseMode::Plain);
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 5.0e9f, eExpenseMode::Plain);
    Wallet().ProcessExpenses();
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    ASSERT_EQ(currencies->credits.size(), 2u);
    EXPECT_DOUBLE_EQ(currencies->credits[0].amount, 5.0e9) << "money is credited in full";
    EXPECT_EQ(currencies->credits[1].amount, kMax);
    EXPECT_EQ(summary->current->reputationWon, kMax);
    EXPECT_EQ(Wallet().TotalReputationExpenses(), kMax);
    EXPECT_EQ(widgets->spawned[0]->amount, kMax);
    EXPECT_EQ(widgets->spawned[1]->amount, kMax);
}

// Two payments queue four widgets in the order money 7, reputation 2, money 3, reputation 0. Only
// the first is shown at once; each Finish releases the current widget and shows the next.
TEST_F(WalletTest, WidgetsOfOneClientShowOneAfterTheOther) {
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 7, eExpenseMode::Plain);
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Reputation, 2, eExpenseMode::Plain);
    Wallet().ProcessExpenses();
    Wallet().AddExpense(eExpenseType::Beard, eExpenseCurrency::Money, 3, eExpenseMode::Plain);
    Wallet().ProcessExpenses();
    ASSERT_EQ(widgets->spawned.size(), 4u);
    EXPECT_EQ(widgets->shows, (std::vector<std::string>{"money 7"}));
    widgets->spawned[0]->Finish();
    EXPECT_EQ(widgets->shows, (std::vector<std::string>{"money 7", "reputation 2"}));
    EXPECT_EQ(widgets->despawned, 1);
    widgets->spawned[1]->Finish();
    widgets->spawned[2]->Finish();
    EXPECT_EQ(widgets->shows,
              (std::vector<std::string>{"money 7", "reputation 2", "money 3", "reputation 0"}));
    widgets->spawned[3]->Finish();
    EXPECT_TRUE(Wallet().ViewsSpawned().empty());
    EXPECT_FALSE(Wallet().CurrentView());

    // Dispose hands back whatever still waits.
    Wallet().ProcessExpenses();
    Wallet().Dispose();
    // Nothing was pending for the last payment, yet it spawned two more widgets, both for 0. One
    // was showing and one waiting when Dispose returned them: 4 finished earlier plus 2 makes 6.
    EXPECT_EQ(widgets->despawned, 6);
    EXPECT_TRUE(Wallet().ViewsSpawned().empty());
}

// With no employee there is nothing for a payment widget to follow, so none is spawned, but the
// payment itself must not be lost: both credits, 7 and 0, still arrive.
TEST_F(WalletTest, WithoutAnAttendingEmployeeAPaymentCreditsButShowsNothing) {
    client->Requests()->UnassignEmployee();
    Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 7, eExpenseMode::Plain);
    Wallet().ProcessExpenses();
    EXPECT_EQ(currencies->credits.size(), 2u);
    EXPECT_TRUE(widgets->spawned.empty());
}

// One draw picks the mode: below 0.1 gives multiplier 3, else below 0.3 multiplier 2, else below
// 0.5 multiplier 1, else plain. The smallest limit has to win, since a draw of 0.05 lies below all
// three. The base is 5 x (1 + 0.5) = 7.5, so multiplier 2 gives 7.5 x 2.5 = 18.75, rounded to 19.
TEST_F(WalletTest, ATavernTickDrawsItsMultiplierAndFollowsTheClient) {
    struct Case {
        const char* name;
        std::function<bool(float)> draw;
        eExpenseMode mode;
        double money;
    };
    // Base money 5, money bonus 0.5: 7.5 plain.
    const std::vector<Case> cases = {
        {"draw 0.2: second multiplier", [](float r) { return r >= 0.1f && r < 0.3f; },
         eExpenseMode::TickMultiplier2, 19},  // 18.75
        {"draw 0.05: third multiplier", [](float r) { return r < 0.1f; }, eExpenseMode::TickMultiplier3, 30},
        {"draw 0.4: first multiplier", [](float r) { return r >= 0.3f && r < 0.5f; },
         eExpenseMode::TickMultiplier1, 11},                                             // 11.25
        {"draw 0.7: plain", [](float r) { return r >= 0.5f; }, eExpenseMode::Plain, 8},  // 7.5 to even
    };
    bonuses->tavernTick = {{eUpgradeSubSystemType::TickMultiplier3, 0.1f},
                           {eUpgradeSubSystemType::TickMultiplier2, 0.3f},
                           {eUpgradeSubSystemType::TickMultiplier1, 0.5f}};
    bonuses->tavernMoney = 0.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeding comes before the tick, so that the wallet's next draw is the one SeedWhere
        // looked at.
        random->Seed(SeedWhere(c.draw));
        currencies->credits.clear();
        widgets->spawned.clear();
        Wallet().AddExpense(eExpenseType::Hair, eExpenseCurrency::Money, 1, eExpenseMode::Plain);
        Wallet().GenerateBarWaitingMoney();
        ASSERT_EQ(currencies->credits.size(), 1u) << "money only";
        // The plain row shows that the tick is rounded before the pending 1 is added: 7.5 becomes
        // 8, and 8 + 1 = 9. Rounding the sum 8.5 to even would give 8.
        EXPECT_DOUBLE_EQ(currencies->credits[0].amount, c.money + 1) << "the pending money goes with it";
        ASSERT_EQ(widgets->spawned.size(), 1u);
        EXPECT_EQ(widgets->spawned[0]->mode, c.mode);
        EXPECT_EQ(widgets->spawned[0]->followed, ViewObject(*client)) << "over the client itself";
        // Releases the widget still showing, so that the next row's widget does not queue behind
        // it.
        Wallet().Dispose();
    }
    EXPECT_EQ(bonuses->tavernMoneyChairs.back(), nullptr) << "no chair held";
}

// The wallet finds the chair through the slot its client holds and passes that zone along when it
// asks for the money bonus. In the test above, where no slot is held, the same call receives null.
TEST_F(WalletTest, TheTavernChairIsTheUpgradeableZoneOfTheHeldSlot) {
    salontest::SalonRig zones;
    const auto chair =
        zones.Make<UpgradeableZoneController>("counter", salontest::SalonRig::Record("C_TAVERN"));
    zones.Bind(chair, 1);
    chair->model()->level = 1;
    chair->Slots()->RefreshSlots();
    client->Slot()->LockSlot(chair->Slots()->FindSlot(0));
    Wallet().GenerateBarWaitingMoney();
    EXPECT_EQ(bonuses->tavernMoneyChairs.back(), chair.get());
}

TEST_F(WalletTest, TheTickTimeShrinksWithTheTavernTimeBonus) {
    bonuses->tavernTime = 0.2f;
    // 10 x (1 - 0.2) = 8: the bonus is a share taken off the base time.
    EXPECT_FLOAT_EQ(Wallet().GetTickTime(), 8.0f);
    EXPECT_FLOAT_EQ(Wallet().GetWaitingMultipler(eExpenseMode::Doubled), 2);
    // The 2 in TickMultiplier2 is an index, not a factor: its value 2.5 comes from the city
    // settings, whereas Doubled does mean 2.
    EXPECT_FLOAT_EQ(Wallet().GetWaitingMultipler(eExpenseMode::TickMultiplier2), 2.5f);
    EXPECT_FLOAT_EQ(Wallet().GetWaitingMultipler(eExpenseMode::Plain), 1);
    EXPECT_EQ(ClientWalletSubController::ToExpenseMode(eUpgradeSubSystemType::DoubleChance),
              eExpenseMode::Doubled);
    EXPECT_EQ(ClientWalletSubController::ToExpenseMode(eUpgradeSubSystemType::Waiting), eExpenseMode::Plain);
}

}  // namespace
}  // namespace salon::rules
