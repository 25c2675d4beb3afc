// The client spawner: its interval from the city's rates, the per-minute check and the work-area draw.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/SceneFinderService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "platform/values/Random.h"
#include "salon/game/city/CityEventsListener.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/clients/ClientsSpawnService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientsSystem.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/SalonZonesRig.h"

namespace salon::game::people {
namespace {

using rules::eWorkAreaType;

// Counts spawn requests and gives no client; the listed clients are only counted.
struct CountingClients : rules::IClientsSystem {
    // Tests resize this list to set the head count. The entries added that way are null clients,
    // so code under test may read the size but must not touch an element.
    ClientList clients;
    int spawns = 0;
    const ClientList& Clients() const override { return clients; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<rules::ClientController> SpawnClient() override {
        // The count goes up before the null is returned, so a test can tell a refused check (count
        // unchanged) from an attempt that produced nobody (count up by one).
        ++spawns;
        return nullptr;
    }
    void DespawnClient(const std::shared_ptr<rules::ClientController>&) override {}
};

// Bonus source for the rate formula. The client generation bonus answers with the settable number
// for the General sub-system and 0 for other types, so a lookup with the wrong type shows up as a
// missing bonus in the interval.
struct Generation : rules::IBonusService {
    float general = 0;
    float GetStyleBonus(const rules::StyleController&, const rules::UpgradeableZoneController*,
                        const rules::EmployeeController*, rules::eUpgradeResourceType) const override {
        return 0;
    }
    float GetWaitingAreaTimeBonus(eWorkAreaType) const override { return 0; }
    float GetSellingStandBonus(rules::eUpgradeSubSystemType, rules::eUpgradeResourceType) const override {
        return 0;
    }
    float GetShampooBonus(const rules::UpgradeableZoneController*, const rules::EmployeeController*,
                          rules::eUpgradeSubSystemType, rules::eUpgradeResourceType) const override {
        return 0;
    }
    float GetClientGenerationBonus(rules::eUpgradeSubSystemType type) const override {
        return type == rules::eUpgradeSubSystemType::General ? general : 0;
    }
    float GetBoostingBonus(rules::eUpgradeResourceType) const override { return 0; }
    float GetMinigameBonus() const override { return 0; }
    float GetMarketingBonus(rules::eUpgradeResourceType) const override { return 0; }
    float GetTavernTickBonus(rules::eUpgradeSubSystemType) const override { return 0; }
    float GetTavernTimeBonus(const rules::ClientController*) const override { return 0; }
    float GetTavernMoneyBonus(const rules::UpgradeableZoneController*,
                              const rules::ClientController*) const override {
        return 0;
    }
};

// A campaign adding clients per hour; nothing else is read.
struct Campaign : rules::IMarketingService {
    float clientsPerHour = 0;
    bool running = true;
    // Active needs both the flag and a positive rate, so the default campaign at 0 clients per
    // hour is inactive even though its flag is set. GetClientsPerHour ignores the flag: a stopped
    // campaign still reports its number, and the caller has to check IsActive first.
    bool IsActive() const override { return running && clientsPerHour > 0; }
    int ActualInvestment() const override { return 0; }
    int MaxInvestmentsPerCampaign() const override { return 0; }
    std::shared_ptr<const rules::MarketingStaticModel> Model() const override { return nullptr; }
    int AdsViewed() const override { return 0; }
    int LastactivationTimestamp() const override { return 0; }
    int EndTimestamp() const override { return 0; }
    int RemainingTime() const override { return 0; }
    void Initialize() override {}
    void Load(const rules::MarketingPersistanceModel&) override {}
    void ResetValues() override {}
    void AddInvestment() override {}
    void SubstractInvestment() override {}
    void AddAdViewed() override {}
    void LaunchCampaign() override {}
    void Tick(float) override {}
    double GetCampaignCost() const override { return 0; }
    int GetCampaignDuration() const override { return 0; }
    int GetClientsPerDay() const override { return 0; }
    float GetClientsPerHour() const override { return clientsPerHour; }
    float GetRemainingTime() const override { return 0; }
};

// City system with one settable city. FindCity ignores the id and hands back the current city, and
// a null current stands for no city being loaded.
struct OneCity : modules::city::Primary::ICitySystem {
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return current; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return true; }
};

// Wires a spawner to the fakes above. Members are initialized in declaration order, so salon must
// stay ahead of zones, and both record and zones ahead of cityModel, which is built from them. The
// fakes are kept as members so that tests can change them after the service is built.
struct Spawner {
    salontest::SalonZones salon;
    std::shared_ptr<modules::zones::ZonesSystem> zones = salon.zones;
    std::shared_ptr<rules::VeskoCityStaticModel> record = std::make_shared<rules::VeskoCityStaticModel>();
    std::shared_ptr<city::VeskoCityModel> cityModel =
        std::make_shared<city::VeskoCityModel>(1, record, zones);
    std::shared_ptr<OneCity> cities = std::make_shared<OneCity>();
    std::shared_ptr<CountingClients> clients = std::make_shared<CountingClients>();
    std::shared_ptr<Generation> bonus = std::make_shared<Generation>();
    std::shared_ptr<Campaign> campaign = std::make_shared<Campaign>();
    std::shared_ptr<time::ReceptionService> reception = std::make_shared<time::ReceptionService>();
    std::shared_ptr<city::PeopleSpawnService> service;

    explicit Spawner(unsigned seed = 11) {
        // Empty ports are enough while a test reads just the city's model. The placement test
        // needs the city's view too and replaces this controller with one that has a scene finder.
        cities->current = std::make_shared<modules::city::CityController>(
            cityModel, modules::city::CityController::Ports{});
        reception->IsOpen = true;
        // The seed is fixed, so the random draws repeat from run to run and a failing test can be
        // reproduced.
        service = std::make_shared<city::PeopleSpawnService>(city::PeopleSpawnService::Ports{
            clients, cities, bonus, campaign, reception, std::make_shared<platform::Random>(seed)});
    }

    // Ids are built from the area and an index starting at 0, such as chair_CoffeeShop0, so a
    // second call for the same area on one Spawner would repeat ids. The capacity update comes
    // after the loop, once the chairs are in, and this call has to come before the rate update
    // that depends on them.
    void AddChairs(int count, const std::string& workArea) {
        for (int i = 0; i < count; ++i) {
            salon.Add("chair_" + workArea + std::to_string(i), "ChairCut", workArea, true);
        }
        cityModel->UpdateEmployeeCapacity();
    }
    // A fixed rate: both bounds the same.
    void RatePerHour(float clientsPerHour) {
        // Equal bounds take chance out of the draw. The bonus factor still applies on top: on a
        // bare Spawner the factor is 1, so 12 gives 60 / 12 = 5 minutes, while chairs, bonus or
        // campaign shorten that.
        record->baseClientsPerHourA = record->baseClientsPerHourB = clientsPerHour;
        service->UpdateSpawnRate();
    }
};

TEST(PeopleSpawnServiceTest, IntervalIsSixtyOverTheRateRoundedHalfToEven) {
    struct Case {
        float rate;
        int minutes;
    };
    // Halves go to the even neighbour: 60 / 24 = 2.5 gives 2 and 60 / 40 = 1.5 also gives 2. 60 /
    // 7 = 8.57 rounds up to 9, and 60 / 120 = 0.5 goes down to 0, so an interval of 0 is a valid
    // result. Zero and negative rates skip the division and give 6000.
    for (const Case c :
         {Case{24, 2}, Case{40, 2}, Case{12, 5}, Case{7, 9}, Case{120, 0}, Case{0, 6000}, Case{-3, 6000}})
        EXPECT_EQ(city::PeopleSpawnService::IntervalForRate(c.rate), c.minutes) << c.rate;
}

TEST(PeopleSpawnServiceTest, RateFollowsChairsBeyondTheFirstGenerationBonusAndCampaign) {
    Spawner salon;
    salon.record->extraChairsBonus = 0.5f;
    salon.AddChairs(2, "ZezuvIder");
    salon.AddChairs(1, "CoffeeShop");
    salon.bonus->general = 0.25f;
    salon.campaign->clientsPerHour = 0.25f;
    // k = 0.5 x (3 - 1) + 1 + 0.25 = 2.25; a rate of 1 x (k + 0.25) = 2.5 clients per hour: 24 minutes.
    salon.RatePerHour(1);
    // Chairs of both work areas are counted together, 2 + 1 = 3, and the first one earns no bonus.
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), 24);

    // Steps chosen for a campaign not running (yet, or any more) add nobody.
    salon.campaign->running = false;
    salon.RatePerHour(1);  // 2.25 clients per hour: 26.67 minutes
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), 27);
    salon.campaign->running = true;

    // Zero at both bounds stops spawning in practice.
    salon.RatePerHour(0);
    // The campaign is running again here, yet the result is still the no-rate interval: the
    // campaign is part of the factor, not a separate sum, so 0 x 2.5 stays 0.
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), city::PeopleSpawnService::NO_RATE_MINUTES);

    // A new rate is drawn between the bounds on every update.
    salon.record->baseClientsPerHourA = 2;  // 5 clients per hour: 12 minutes
    salon.record->baseClientsPerHourB = 6;  // 15 clients per hour: 4 minutes
    // The set is sorted and drops repeats, so its first and last elements are the shortest and
    // longest interval seen, and its size is the number of different ones. More than three of the
    // nine possible values from 4 to 12 shows that the rate is drawn anew and not kept from the
    // first update.
    std::set<int> intervals;
    for (int i = 0; i < 50; ++i) {
        salon.service->UpdateSpawnRate();
        intervals.insert(salon.service->MinutesBetweenClientSpawn());
    }
    EXPECT_GE(*intervals.begin(), 4);
    EXPECT_LE(*intervals.rbegin(), 12);
    EXPECT_GT(intervals.size(), 3u);
}

TEST(PeopleSpawnServiceTest, WithoutALoadedCityTheIntervalStays) {
    Spawner salon;
    salon.RatePerHour(12);
    // The interval of 5 minutes was set while a city was present. An update without a city must
    // log and leave it alone, not reset it.
    salon.cities->current = nullptr;
    platform::LogCapture log;
    salon.service->UpdateSpawnRate();
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), 5);
    EXPECT_TRUE(log.ContainsSubstring("#People# No salon city loaded"));

    // The spawner does not keep the city system alive: the cities hold the spawner through their listener.
    std::weak_ptr<OneCity> cities = salon.cities;
    // This drops the last owning pointer, since the local one is weak. If the service held the
    // system strongly, expired() would be false.
    salon.cities.reset();
    EXPECT_TRUE(cities.expired());
    // There is no expectation after this call: the test passes if spawning copes with a city
    // system that has been destroyed.
    salon.service->SpawnNewClient();
}

TEST(PeopleSpawnServiceTest, MinuteCheckSpawnsWhenTheIntervalHasPassedOnlyBelowTheCapWithTheReceptionOpen) {
    struct Case {
        const char* name;
        int clients;
        bool open;
        int lastSpawn;
        int now;
        bool spawns;
    };
    // Times are clock readings written as hhmm, so they cannot simply be subtracted: 1058 to 1103
    // is 5 minutes, not 45, and 2358 to 3 crosses midnight and is also 5. The cap is exclusive, so
    // 499 clients still allow a spawn and 500 do not, however long it is overdue.
    for (const Case c : {
             Case{"499 clients", 499, true, 1000, 1005, true},
             Case{"500 clients", 500, true, 1000, 1005, false},
             Case{"500 clients, long overdue", 500, true, 1000, 1800, false},
             Case{"closed reception, spawn due", 0, false, 1000, 1005, false},
             Case{"one minute short", 0, true, 1000, 1004, false},
             Case{"across the hour", 0, true, 1058, 1103, true},
             Case{"23:58 plus 5 minutes", 0, true, 2358, 3, true},
             Case{"23:58 plus 4 minutes", 0, true, 2358, 2, false},
         }) {
        Spawner salon;
        salon.RatePerHour(12);  // every 5 minutes
        // This first check puts the case's last spawn time in place through the public path. It
        // must run before the client list is filled and the reception is closed, or it would be
        // refused itself.
        salon.service->OnGameMinuteElapsed(c.lastSpawn);
        ASSERT_EQ(salon.clients->spawns, 1) << c.name << ": the first check after 00:00 is due";
        salon.clients->clients.resize(static_cast<std::size_t>(c.clients));
        salon.reception->IsOpen = c.open;
        salon.service->OnGameMinuteElapsed(c.now);
        EXPECT_EQ(salon.clients->spawns, c.spawns ? 2 : 1) << c.name;
        // A refused check must not move the spawn time. Otherwise each refusal would start a new
        // wait, and a client would not be due as soon as the cap or the closed reception no longer
        // blocks it.
        EXPECT_EQ(salon.service->LastSpawnTime(), c.spawns ? c.now : c.lastSpawn) << c.name;
    }
}

TEST(PeopleSpawnServiceTest, AFailedSpawnIsLoggedAndStillAdvancesTheSpawnTime) {
    Spawner salon;
    salon.RatePerHour(12);
    salon.service->Initialize();
    platform::LogCapture log;
    salon.service->OnGameMinuteElapsed(900);
    EXPECT_TRUE(log.Contains("Spawn Client return null"));
    EXPECT_EQ(salon.service->LastSpawnTime(), 900);
    // 904 is 4 minutes after the failed attempt and one short of the interval, so nothing is
    // tried. Had the failure left the time at 00:00, this check would have spawned again.
    salon.service->OnGameMinuteElapsed(904);
    EXPECT_EQ(salon.clients->spawns, 1);

    // A city load starts again from 00:00: the first check spawns at once.
    salon.service->Initialize();
    // The same reading of 904 that was refused above is now due, because it is measured from 00:00
    // again and not from 900.
    salon.service->OnGameMinuteElapsed(904);
    EXPECT_EQ(salon.clients->spawns, 2);
}

TEST(PeopleSpawnServiceTest, WorkAreaIsDrawnByItsShareOfTheCuttingChairs) {
    const std::vector<std::pair<eWorkAreaType, int>> table{{eWorkAreaType::ZezuvIder, 6},
                                                           {eWorkAreaType::CoffeeShop, 4}};
    struct Case {
        float draw;
        eWorkAreaType area;
    };
    // With 6 and 4 of 10 chairs the first area owns draws from 0 up to 0.6 and the second from 0.6
    // up to 1, lower bound included. A draw of exactly 1.0 lies past both shares and falls back to
    // ZezuvIder.
    for (const Case c : {Case{0.0f, eWorkAreaType::ZezuvIder}, Case{0.59f, eWorkAreaType::ZezuvIder},
                         Case{0.6f, eWorkAreaType::CoffeeShop}, Case{0.99f, eWorkAreaType::CoffeeShop},
                         Case{1.0f, eWorkAreaType::ZezuvIder}})
        EXPECT_EQ(city::PeopleSpawnService::WorkAreaForDraw(table, 10, c.draw), c.area) << c.draw;

    // Shares are laid out in table order. With the coffee shop first it owns draws below 0.4, so
    // 0.3 picks it, while the same draw on the table above falls to ZezuvIder.
    const std::vector<std::pair<eWorkAreaType, int>> coffeeFirst{{eWorkAreaType::CoffeeShop, 4},
                                                                 {eWorkAreaType::ZezuvIder, 6}};
    EXPECT_EQ(city::PeopleSpawnService::WorkAreaForDraw(coffeeFirst, 10, 0.3f), eWorkAreaType::CoffeeShop);
    EXPECT_EQ(city::PeopleSpawnService::WorkAreaForDraw(table, 0, 0.0f), eWorkAreaType::ZezuvIder)
        << "no chairs";
    EXPECT_EQ(city::PeopleSpawnService::WorkAreaForDraw({}, 10, 0.0f), eWorkAreaType::ZezuvIder)
        << "no receptions";
}

TEST(PeopleSpawnServiceTest, HooksReachTheSpawnerBoundInTheContainerAndNothingOnceItIsGone) {
    Spawner salon;
    // The bounds are set directly, without the RatePerHour helper, so the 5 minutes expected below
    // can come from nothing but the hook's own update.
    salon.record->baseClientsPerHourA = salon.record->baseClientsPerHourB = 12;
    auto container = std::make_shared<platform::DiContainer>();
    container->Bind<city::PeopleSpawnService>().FromInstance(salon.service);
    const auto rate = city::PeopleSpawnService::SpawnRateHook(container->handle());
    const auto minute = city::PeopleSpawnService::MinuteHook(container->handle());
    rate();
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), 5);
    minute(1200);
    EXPECT_EQ(salon.clients->spawns, 1);

    // The rig still owns the service, so an unchanged count shows that the hooks look it up
    // through the container on each call. 1300 is an hour after the last spawn, so a hook that
    // still reached the service would have raised the count to 2.
    container.reset();
    rate();
    minute(1300);
    EXPECT_EQ(salon.clients->spawns, 1);
}

TEST(PeopleSpawnServiceTest, EachCityLoadStartsTheSpawnerFromMidnight) {
    Spawner salon;
    salon.RatePerHour(12);
    salon.service->OnGameMinuteElapsed(1500);
    ASSERT_EQ(salon.service->LastSpawnTime(), 1500);
    city::CityEventsListener::Ports ports;
    ports.clientSpawner = salon.service;
    city::CityEventsListener listener(ports);
    // Both events run in the order of a reload, unload first and then load. The spawner is the one
    // port filled in, so the listener has to manage with the others empty.
    listener.BeforeCitySceneUnloaded(*salon.cities->current);
    listener.OnCitySceneLoaded(*salon.cities->current);
    EXPECT_EQ(salon.service->LastSpawnTime(), 0);
    EXPECT_EQ(salon.service->MinutesBetweenClientSpawn(), 5) << "the interval survives city reloads";
}

struct SpawnPlacementTest : ::testing::Test, peopletest::SalonPeopleWorld {};

TEST_F(SpawnPlacementTest, ANewClientGetsItsDrawnWorkAreaAndStandsAtThatAreasSpawnPoint) {
    records->Add("VESKO_CLIENT", "Client");
    Build({rules::eVeskoPeopleType::Client});
    Spawner salon;
    salon.AddChairs(2, "CoffeeShop");
    // The map's key marks the area as open; its value is null here. With both cutting chairs in
    // the coffee shop its share is 2 of 2, which makes the drawn area certain for this test.
    salon.reception->ReceptionByAreas[eWorkAreaType::CoffeeShop] = nullptr;  // only the coffee shop is open

    auto viewObject = engine.world().CreateGameObject("City");
    viewObject->SetTag(modules::city::CityController::CITY_TAG);
    auto cityView = viewObject->AddComponent<city::VeskoCityView>();
    auto hairPoint = engine.world().CreateGameObject("HairDoor", viewObject);
    auto coffeePoint = engine.world().CreateGameObject("CoffeeDoor", viewObject);
    // The hair point is not moved, so a client found at x 7 and z 2 can only have used the coffee
    // point.
    coffeePoint->transform().SetPosition({7, 0, 2});
    coffeePoint->transform().SetRotation(platform::Quaternion::Euler(0, 90, 0));
    cityView->spawnSetups = {
        {eWorkAreaType::ZezuvIder, {{rules::eVeskoPeopleType::Client, {hairPoint}, {}}}},
        {eWorkAreaType::CoffeeShop, {{rules::eVeskoPeopleType::Client, {coffeePoint}, {}}}},
    };
    modules::city::CityController::Ports cityPorts;
    cityPorts.sceneFinder = std::make_shared<core::SceneFinderService>(engine.world());
    // This controller replaces the rig's, which has no scene finder. SetupView must run after the
    // tagged object and its view component exist, and before the first spawn, which reads the
    // spawn points from that view.
    salon.cities->current = std::make_shared<modules::city::CityController>(salon.cityModel, cityPorts);
    salon.cities->current->SetupView();

    // The real chain: the clients system spawns through the clients glue over the people system.
    const auto clientsSystem =
        std::make_shared<rules::ClientsSystem>(std::make_shared<clients::ClientsSpawnService>(people));
    clientsSystem->Initialize();
    // A second spawner is needed because the rig's own is tied to the counting fake, which never
    // returns a client to place.
    city::PeopleSpawnService spawner({clientsSystem, salon.cities, salon.bonus, salon.campaign,
                                      salon.reception, std::make_shared<platform::Random>(3)});
    spawner.SpawnNewClient();
    ASSERT_EQ(clientsSystem->Clients().size(), 1u);
    const auto client = clientsSystem->Clients().front();
    EXPECT_EQ(client->veskoModel().WorkArea, eWorkAreaType::CoffeeShop);
    const auto& placed = client->View()->gameObject()->transform();
    EXPECT_NEAR(placed.position().x, 7, 1e-4);
    EXPECT_NEAR(placed.position().z, 2, 1e-4);
    const auto turned = platform::Quaternion::Euler(0, 90, 0);
    // A quaternion and its negation describe the same rotation, so the signs are dropped before
    // comparing. For 90 degrees about y the component is about 0.707.
    EXPECT_NEAR(std::abs(placed.rotation().y), std::abs(turned.y), 1e-4);

    // Without a spawn point for its area the next client stays where it was spawned.
    cityView->spawnSetups.pop_back();
    spawner.SpawnNewClient();
    ASSERT_EQ(clientsSystem->Clients().size(), 2u);
    EXPECT_NE(clientsSystem->Clients().back(), client);
    EXPECT_GT(std::abs(clientsSystem->Clients().back()->View()->gameObject()->transform().position().x - 7),
              1);
}

}  // namespace
}  // namespace salon::game::people
