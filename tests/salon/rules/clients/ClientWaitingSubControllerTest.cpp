/*
 * Covers a client's waiting: how long its patience lasts, what it earns meanwhile and how the wait
 * ends. The fixture binds zone timers, bonuses, city properties and a recording wallet into the
 * rig's container before any client is made. OnWaitStart resets the elapsed time and fixes the
 * area bonus, Tick advances the time and may credit money, and the two ending calls move the
 * client's root machine on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::rules {
namespace {

struct WaitingCity : Secondary::IVeskoCityPropertiesService {
    float baseTime = 5;
    float BarTickBaseTime() const override { return baseTime; }
    int BarTickBaseMoney() const override { return 3; }
    float BarTickMultiplier1Value() const override { return 1.5f; }
    float BarTickMultiplier2Value() const override { return 2; }
    float BarTickMultiplier3Value() const override { return 4; }
};

struct Money : styletest::Wallet {
    // One entry per credit, so the size counts the ticks that paid.
    std::vector<double> credits;
    void AddMoney(double amount, const std::string&, eCurrencyConcept) override { credits.push_back(amount); }
};

struct WaitingTest : ::testing::Test {
    clienttest::ClientsRig rig;
    std::shared_ptr<clienttest::Bonuses> bonuses = std::make_shared<clienttest::Bonuses>();
    std::shared_ptr<WaitingCity> city = std::make_shared<WaitingCity>();
    std::shared_ptr<Money> money = std::make_shared<Money>();

    WaitingTest() {
        auto timers = std::make_shared<ZoneTimersSettings>();
        // The base of 20 s from which every expected wait time below is worked out.
        timers->waitBaseTime = 20;
        rig.container->Bind<ZoneTimersSettings>().FromInstance(timers);
        rig.container->Bind<IBonusService>().FromInstance(bonuses);
        rig.container->Bind<Secondary::IVeskoCityPropertiesService>().FromInstance(city);
        rig.container->Bind<ICurrencyService>().FromInstance(money);
    }
};

TEST_F(WaitingTest, PatienceGrowsWithTheWaitingAreaBonusAndTheTimeOutFactor) {
    bonuses->waitingArea[eWorkAreaType::ZezuvIder] = 0.5f;
    const auto client = rig.Client();
    auto& waiting = *client->Waiting();
    waiting.AddBonusTimeOut(0.7f);
    waiting.AddBonusTimeOut(0.2f);  // replaces, does not add up
    waiting.OnWaitStart();
    EXPECT_FLOAT_EQ(waiting.GetMaxWaitTime(), 36.0f);
    waiting.Tick(35.5f);
    EXPECT_FLOAT_EQ(waiting.TimeWaiting(), 35.5f);
    waiting.OnWaitStart();
    EXPECT_FLOAT_EQ(waiting.TimeWaiting(), 0.0f);

    waiting.ResetBonusTimeOut();
    // Clearing the bonus during the wait changes nothing: with the factor back at 1 the result is
    // 20 * 1.5 = 30, where a fresh reading would give 20.
    bonuses->waitingArea[eWorkAreaType::ZezuvIder] = 0;
    EXPECT_FLOAT_EQ(waiting.GetMaxWaitTime(), 30.0f) << "the bonus is the one read when the wait started";
}

TEST_F(WaitingTest, OnTheCoffeeSideEachTavernTickComesOnceItsTimeHasPassed) {
    const auto client = rig.Client();
    // Set before the wait starts; the work area decides whether waiting earns money.
    client->veskoModel().WorkArea = eWorkAreaType::CoffeeShop;
    auto& waiting = *client->Waiting();
    waiting.OnWaitStart();
    std::vector<float> tickedAt;
    for (int frame = 0; frame < 10; ++frame) {
        const auto before = money->credits.size();
        waiting.Tick(2.0f);
        if (money->credits.size() != before) tickedAt.push_back(waiting.TimeWaiting());
    }
    // With a tick time of 5 s and frames of 2 s, the first tick falls at 6. The count then
    // restarts from zero, which gives 12 and 18; a fixed schedule of 5, 10 and 15 would give 6, 10
    // and 16.
    EXPECT_EQ(tickedAt, (std::vector<float>{6, 12, 18}));

    // One long frame makes one tick only.
    money->credits.clear();
    // Twelve tick times fit into 60 s, yet only one is paid.
    waiting.Tick(60.0f);
    EXPECT_EQ(money->credits.size(), 1u);

    // The salon side earns nothing while it waits.
    const auto salonClient = rig.Client();
    salonClient->Waiting()->OnWaitStart();
    money->credits.clear();
    salonClient->Waiting()->Tick(30.0f);
    EXPECT_TRUE(money->credits.empty());
}

TEST_F(WaitingTest, ATimeOutAndAFoundSpotReachTheClientsMachine) {
    const auto timedOut = rig.Client();
    timedOut->Waiting()->OnWaitTimeOut();
    EXPECT_EQ(clienttest::RootState(*timedOut), "TimedOut");

    salontest::SalonRig zones;
    auto record = salontest::SalonRig::Record("C_RECEPTION_AREA");
    record->workArea = "CoffeeShop";
    const auto reception = zones.Make("reception", record);
    zones.Bind(reception, 2);
    // The level is set before the slots are refreshed, and the spot is looked up only after that.
    reception->model()->level = 1;
    reception->Slots()->RefreshSlots();
    const auto spot = reception->Slots()->FindSlot(1);

    const auto client = rig.Client();
    // The spot alone is passed in. From it the client takes the zone, that zone's work area and
    // the lock, which is recorded on both sides: the client knows the spot and the spot holds the
    // client's id.
    client->Waiting()->OnWaitFinished(spot);
    EXPECT_EQ(client->ZoneAssociated()->AssociatedZone(), reception);
    EXPECT_EQ(client->veskoModel().WorkArea, eWorkAreaType::CoffeeShop);
    EXPECT_EQ(client->Slot()->CurrentLockedSlot(), spot);
    EXPECT_EQ(spot->PersonId(), client->Id());
    EXPECT_EQ(clienttest::RootState(*client), "Finished");
}

}  // namespace
}  // namespace salon::rules
