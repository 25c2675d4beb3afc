// The game played headless from the returning player's save, frame by frame with fixed deltas: clients
// come in from the street, are served and pay, and the money survives a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Application.h"
#include "core/fsm/FsmNode.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/SaveEncoderSettings.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/managers/Secondary/IManagerMultipliersService.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/crypto/Bytes.h"
#include "platform/device/ManualDeviceClock.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/PersonWhere.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/people/fsm/PersonMachines.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/wiring/GameSceneInstaller.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game {
namespace {

using core::app::Application;
using gametest::ClientWhere;
using gametest::GameContainer;
using gametest::GameplayRunning;
// The step for the frames during boot as well as those in play; the fixed device clock, when there
// is one, moves by the same amount.
constexpr float kSliceDelta = 1.0f / 60.0f;

// Adds up the expenses in money and leaves out other currencies. This is the plain sum, which the
// payment check multiplies by hand.
float MoneyExpenses(const rules::ClientController& client) {
    float sum = 0;
    for (const auto& expense : client.Wallet()->ExpenseHistory())
        if (expense.currencyType == rules::eExpenseCurrency::Money) sum += expense.amount;
    return sum;
}

// Writes the returning player's save, with the given members replaced, as the local save.
bool WriteReturningSave(const gametest::LocalGameRig& rig, const nlohmann::ordered_json& changes) {
    // The fixture itself is left as it is: the changes go into a parsed copy, which is then
    // written to the rig's data folder.
    const auto text = gametest::ReadSaveFixture(gametest::kReturningPlayerSave);
    if (!text) return false;
    auto document = nlohmann::ordered_json::parse(*text);
    // Replaces top-level members whole and does not merge, so a nested object given here drops
    // whatever the fixture had inside it. With {"gameTime": 2030} just that one member changes.
    for (const auto& [key, value] : changes.items()) document[key] = value;
    return gametest::WriteLocalSaveText(document.dump(), rig.options.dataDir);
}

// The game scene's services a test reads.
struct Salon {
    std::shared_ptr<rules::IClientsSystem> clients;
    std::shared_ptr<rules::IEmployeesSystem> employees;
    std::shared_ptr<rules::ICurrencyService> currency;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics;
    std::shared_ptr<modules::city::Primary::ICitySystem> cities;
    std::shared_ptr<modules::managers::Secondary::IManagerMultipliersService> managers;
    std::shared_ptr<rules::IProfitsMultiplierSystem> profits;
    std::shared_ptr<modules::time::Primary::ITimeService> clock;

    // Leaves out managers, profits and clock, so a test that uses one of those has to check it for
    // null itself.
    [[nodiscard]] bool complete() const { return clients && employees && currency && statistics && cities; }
    // Clients attended by employee record id.
    [[nodiscard]] std::map<std::string, int> Attended() const {
        // Empty records are skipped, and an employee who has attended nobody still gets an entry,
        // so later calls to at(id) find it.
        std::map<std::string, int> counts;
        for (const auto& record : employees->Employees())
            if (record) counts[record->id] = employees->GetEmployeeClientsAttended(record->id);
        return counts;
    }
    // Returns the first working employee whose associated zone is the given one, or null when
    // nobody works there.
    [[nodiscard]] std::shared_ptr<rules::EmployeeController> EmployeeInZone(const std::string& zoneId) const {
        for (const auto& [area, list] : employees->WorkingEmployeesByArea())
            for (const auto& employee : list)
                if (employee && employee->ZoneAssociated()->CurrentAssociatedZoneId() == zoneId)
                    return employee;
        return nullptr;
    }
};

// SetUp writes the save but builds no application: the tests do that themselves, because some
// change the save first, restart the game or fix its clocks.
class SalonSliceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    }

    // Frames until gameplay runs, at most 20 s of real time: the local server answers in real time.
    bool BootToGameplay(Application& application) {
        // These frames bypass Frame, so they send no player's tap and do not count in frame_,
        // which some tests use as their time limit.
        if (!application.Boot()) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
            AdvanceDeviceClock();
            application.Frame(kSliceDelta);
            // The sleep gives the local server real time to answer. With a fixed clock the replies
            // are finished within the poll, so no waiting is needed.
            if (!deviceClock_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return GameplayRunning(application);
    }

    // From here on the game's device clock is `clock`, moved by each frame's delta, and every server reply
    // arrives on the frame after its request: with a local server on a fixed clock, the frames before
    // gameplay and every server time the game reads are the same from run to run.
    void FixClocks(Application& application, std::shared_ptr<platform::ManualDeviceClock> clock) {
        // Also makes BootToGameplay and Frame move this clock. Call it before booting, so that the
        // bindings are in place when the application's container is set up.
        deviceClock_ = clock;
        auto& scenes = application.engine().scenes();
        scenes.SetApplicationContainerSetup(
            [previous = scenes.applicationContainerSetup(), clock](platform::DiContainer& c) {
                // The setup that was there before still runs, and runs first, so these two
                // bindings are added to it and do not replace it.
                if (previous) previous(c);
                c.Bind<platform::IDeviceClock>().FromInstance(clock);
                platform::CurlHttpClient::Options http;
                http.finishInPoll = true;
                c.Bind<platform::CurlHttpClient::Options>().FromInstance(
                    std::make_shared<platform::CurlHttpClient::Options>(http));
            });
    }
    void AdvanceDeviceClock() {
        if (deviceClock_) deviceClock_->Advance(platform::TimeSpan::FromSeconds(kSliceDelta));
    }
    static Salon Services(Application& application) {
        // Without a game container the result holds only null pointers, and complete() then gives
        // false.
        const auto c = GameContainer(application);
        if (!c) return {};
        // Fills Salon by position, so the order here must follow the order of its fields; a new
        // service goes at the same place in both.
        return {c->TryResolve<rules::IClientsSystem>(),
                c->TryResolve<rules::IEmployeesSystem>(),
                c->TryResolve<rules::ICurrencyService>(),
                c->TryResolve<modules::statistics::Primary::IStatisticsSystem>(),
                c->TryResolve<modules::city::Primary::ICitySystem>(),
                c->TryResolve<modules::managers::Secondary::IManagerMultipliersService>(),
                c->TryResolve<rules::IProfitsMultiplierSystem>(),
                c->TryResolve<modules::time::Primary::ITimeService>()};
    }

    // One 60 Hz frame; a player's tap every 30 s keeps the idle restart away.
    void Frame(Application& application) {
        auto& input = application.engine().input();
        // Down on frames 0, 1800, 3600 and so on, up on the frame after: 1800 frames at 60 a
        // second are 30 s.
        if (frame_ % 1800 == 0) input.PressMouseButton(0);
        if (frame_ % 1800 == 1) input.ReleaseMouseButton(0);
        ++frame_;
        // The clock moves before the frame, as it does during boot, so the game reads the new time
        // within the same frame.
        AdvanceDeviceClock();
        application.Frame(kSliceDelta);
    }

    // The local save file's document; null when it cannot be read.
    nlohmann::json LocalSaveDocument() const { return gametest::ReadLocalSaveDocument(rig.options.dataDir); }

  public:
    platform::LogCapture log;
    gametest::LocalGameRig rig;

  protected:
    // Frames played through Frame, which sets the rhythm of the taps and serves as a time limit in
    // some loops. It goes on counting across applications unless a test sets it back.
    long frame_ = 0;
    // Null until FixClocks is called; with no clock here, AdvanceDeviceClock does nothing.
    std::shared_ptr<platform::ManualDeviceClock> deviceClock_;
};

TEST_F(SalonSliceTest, AClientWalksInIsServedPaysAndIsDespawned) {
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application));
    const Salon salon = Services(application);
    ASSERT_TRUE(salon.complete());
    const auto city = salon.cities->CurrentLoadedCity();
    auto* cityView = city ? dynamic_cast<city::VeskoCityView*>(city->View().Get()) : nullptr;
    ASSERT_NE(cityView, nullptr);
    // Read once gameplay runs, so money credited during boot stays out of the later comparison.
    const double moneyBefore = salon.currency->MoneyAmount();
    const auto attendedBefore = salon.Attended();
    // As saved, and the year-old save's time away held to two hours: the best day's 18 visits over 240
    // paid hours, halved, shared by the two at work (Leo is not).
    EXPECT_EQ(attendedBefore.at("EMPLOYEE_ANA") + attendedBefore.at("EMPLOYEE_LEO"), 29 + 12 + 45);

    // The client spawn points of the city.
    std::vector<platform::Vector3> spawnPoints;
    // Takes the points of the client setups only and skips references that are empty.
    for (const auto& area : cityView->spawnSetups)
        for (const auto& setup : area.spawns)
            if (setup.type == rules::eVeskoPeopleType::Client)
                for (const auto& point : setup.spawnPoints)
                    if (point.Get()) spawnPoints.push_back(point->transform().position());
    // With no points each client would fail the spawn check below and hide the real cause.
    ASSERT_FALSE(spawnPoints.empty());

    // Every client seen and its road; the first to come out of the salon having paid is the one checked.
    struct Road {
        // The states in the order they were entered, without repeats in a row.
        std::vector<std::string> states;
        // The plain expenses as last read while the wallet had credited nothing yet.
        float owedAtPayment = 0;
        float paid = 0;  // what its wallet credited
        std::string chair;
        std::string chairEmployee;
        bool despawned = false;
    };
    // Keyed by shared pointer, so a client's controller lives on after the despawn and can still
    // be asked for its id at the end.
    std::map<std::shared_ptr<rules::ClientController>, Road> seen;
    std::shared_ptr<rules::ClientController> served;
    // At most 18000 frames, 300 s of play; at 15 s to a game hour that is 20 game hours.
    for (int i = 0; i < 60 * 300 && !served; ++i) {
        Frame(application);
        const auto& list = salon.clients->Clients();
        for (const auto& client : list) {
            if (seen.contains(client)) continue;
            // Inserts an empty road, which marks the client as seen, so its position is compared
            // with the spawn points just once, before it has walked away.
            seen[client];
            // Placed at a spawn point the frame it is spawned.
            const auto at = client->View()->Position();
            const bool atSpawnPoint =
                std::any_of(spawnPoints.begin(), spawnPoints.end(), [&](const auto& point) {
                    // Adds the distances along x and z and ignores height: 0.2 and 0.2 pass with
                    // 0.4, while 0.3 and 0.3 fail with 0.6.
                    return std::abs(at.x - point.x) + std::abs(at.z - point.z) < 0.5f;
                });
            EXPECT_TRUE(atSpawnPoint) << "client " << client->Id() << " spawned at " << at.x << "," << at.z;
        }
        for (auto& [client, road] : seen) {
            if (road.despawned) continue;
            // A client missing from the system's list has been despawned. Its road keeps the
            // values read on the last frame it was there.
            if (std::find(list.begin(), list.end(), client) == list.end()) {
                road.despawned = true;
                // A client that left without paying does not end the run; the loop goes on until a
                // payer has gone.
                if (road.paid > 0 && !served) served = client;
                continue;
            }
            // Read on each frame while the client is listed, because the reading stops once it has
            // gone.
            road.paid = client->Wallet()->TotalMoneyExpenses();
            const std::string state = client->State();
            if (road.states.empty() || road.states.back() != state) road.states.push_back(state);
            // Comes after the line that updates paid: on the frame a payment shows, the sum is no
            // longer refreshed and stays at its value from the frame before.
            if (road.paid == 0) road.owedAtPayment = MoneyExpenses(*client);
            // The chair and the employee are noted only while the client is being worked on, and
            // later states leave them as they are.
            if (ClientWhere(*client) == "Cutting/Work") {
                road.chair = client->ZoneAssociated()->CurrentAssociatedZoneId();
                const auto attending = client->Requests()->EmployeeAttending();
                road.chairEmployee =
                    attending && attending->model().template_ ? attending->model().template_->id : "";
                EXPECT_EQ(salon.EmployeeInZone(road.chair), attending)
                    << "the employee who serves it works at its chair " << road.chair;
            }
        }
    }
    ASSERT_FALSE(seen.empty()) << "no client was spawned";
    if (!served) {
        // Counts clients by where they are or by the last state before they left, so a failure
        // shows at which step the road got stuck.
        std::map<std::string, int> where;
        for (const auto& [client, road] : seen)
            ++where[road.despawned ? "gone after " + road.states.back() : ClientWhere(*client)];
        FAIL() << "no client came out having paid: " << ::testing::PrintToString(where);
    }
    const Road& road = seen.at(served);
    const std::vector<std::string> milestones{"EnterShop", "Queue",  "Reception",
                                              "Cutting",   "Paying", "ExitShop"};
    // Each search starts where the last milestone was found, so the order is checked while other
    // states, such as a shampoo, may lie in between.
    auto next = road.states.begin();
    for (const auto& milestone : milestones) {
        next = std::find(next, road.states.end(), milestone);
        ASSERT_NE(next, road.states.end())
            << "the road misses " << milestone << ": " << ::testing::PrintToString(road.states);
    }
    EXPECT_TRUE(road.chair.starts_with("B_CHAIR_CUT_")) << road.chair;
    // An unknown or empty id stops the test here; further down, at() would throw on it.
    ASSERT_TRUE(attendedBefore.contains(road.chairEmployee)) << road.chairEmployee;

    // The log tells the client served by that employee and what it paid.
    const std::string named = "#Clients# Client " + std::to_string(served->Id());
    const auto lines = log.Entries();
    // Only the start and the end of the line are compared; the text between them, on what was
    // served, is left open.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const auto& line) {
                                return line.type == platform::LogType::Info &&
                                       line.message.starts_with(named + " served ") &&
                                       line.message.ends_with(" by " + road.chairEmployee);
                            }))
        << named << " served";
    EXPECT_TRUE(log.ContainsSubstring(named + " paid " + platform::ToText(road.paid) + " money and "))
        << named << " paid " << road.paid;

    // Paid: the plain expenses times the managers' and the profits multipliers, rounded half to even.
    ASSERT_GT(road.owedAtPayment, 0.0f);
    ASSERT_NE(salon.managers, nullptr);
    ASSERT_NE(salon.profits, nullptr);
    // With a multiplier of 1 the check below could not tell whether the managers' share was
    // applied at all.
    EXPECT_GT(salon.managers->GetTotalProfitsMultiplier(), 1.0f) << "the saved profits manager counts";
    const float multiplied = road.owedAtPayment * salon.managers->GetTotalProfitsMultiplier() *
                             salon.profits->GetTotalMultiplierForResource("Money");
    // In the default rounding mode nearbyint takes a half to the even number: 12.5 becomes 12 and
    // 13.5 becomes 14. std::round would give 13 and 14.
    EXPECT_FLOAT_EQ(road.paid, std::nearbyint(multiplied));

    // Every client's payment reached the wallet, the best one the statistic; one attended each.
    double paid = 0, best = 0;
    int payers = 0;
    // Goes over all clients seen, not just the one checked: those still in the salon may have paid
    // too, and that money is in the wallet.
    for (const auto& [client, each] : seen) {
        const double total = each.paid;
        paid += total;
        best = std::max(best, total);
        if (total > 0) ++payers;
    }
    EXPECT_DOUBLE_EQ(salon.currency->MoneyAmount() - moneyBefore, paid);
    // By its value this is the largest single payment and not a number of payments, whatever its
    // name suggests.
    EXPECT_DOUBLE_EQ(salon.statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT"), best);
    int attendedMore = 0;
    for (const auto& [id, count] : salon.Attended()) attendedMore += count - attendedBefore.at(id);
    // Each client that paid adds one to some employee's count, so the increases over all employees
    // equal the number of payers.
    EXPECT_EQ(attendedMore, payers);
    EXPECT_GE(salon.Attended().at(road.chairEmployee) - attendedBefore.at(road.chairEmployee), 1);
    // Still missing: the employees' idle places at the reception (the start-up placement finds no free slot
    // of type 0); that line is let through until its content lands.
    const std::vector<std::string> missingContent{"#Salon# No free idle place at the reception"};
    // A set, so an error logged on many frames is printed once.
    std::set<std::string> errors;
    for (const auto& line : log.Entries()) {
        if (line.type != platform::LogType::Error && line.type != platform::LogType::Exception) continue;
        // Matched by the start of the message, so whatever follows a known line may vary.
        if (std::none_of(missingContent.begin(), missingContent.end(),
                         [&](const auto& known) { return line.message.starts_with(known); }))
            errors.insert(line.message);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(SalonSliceTest, TheSaveOnPauseHoldsTheMoneyAndTheCountsAndARestartShowsThem) {
    double money = 0, best = 0;
    std::map<std::string, int> attended;
    {
        // Lives in a block of its own, so the first game is gone before the second one starts on
        // the same folder.
        Application application(rig.options, rig.connection.Registration());
        ASSERT_TRUE(BootToGameplay(application));
        const Salon salon = Services(application);
        ASSERT_TRUE(salon.complete());
        const double before = salon.currency->MoneyAmount();
        // Stops at the first payment or after 300 s of play. The loop does not tell which, so the
        // check on best below does.
        for (int i = 0; i < 60 * 300 && salon.statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT") == 0; ++i)
            Frame(application);
        // Money, statistic and counts are read together with no frame in between, and the save is
        // then compared with this one moment.
        money = salon.currency->MoneyAmount();
        best = salon.statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT");
        attended = salon.Attended();
        ASSERT_GT(best, 0) << "no client paid";
        ASSERT_GT(money, before);

        // Setting the flag is not enough: the frame after it lets the game notice the pause and
        // write the save, so the file is read only after that.
        application.engine().application().SetPaused(true);
        application.Frame(kSliceDelta);
        const auto document = LocalSaveDocument();
        ASSERT_TRUE(document.is_object()) << "the local save file cannot be read";
        EXPECT_DOUBLE_EQ(document["cities"]["1"]["currency"]["amount"].get<double>(), money);
        EXPECT_DOUBLE_EQ(document["statistics"]["doubleValues"]["CLIENT_MONEY_PAYMENT_COUNT"].get<double>(),
                         best);
        const auto& employees = document["people"]["employees"];
        // Compares the sums over all employees; the counts by id are compared after the restart.
        int savedAttended = 0, nowAttended = 0;
        for (const auto& [id, record] : employees.items())
            savedAttended += record["clientsAttended"].get<int>();
        for (const auto& [id, count] : attended) nowAttended += count;
        EXPECT_EQ(savedAttended, nowAttended);
        EXPECT_GT(savedAttended, 29 + 12) << "the fixture's employees had attended 41";
    }

    // A new process on the same data folder.
    Application restarted(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(restarted));
    const Salon salon = Services(restarted);
    ASSERT_TRUE(salon.complete());
    // Compared right after the boot, before any frame is played through Frame.
    EXPECT_DOUBLE_EQ(salon.currency->MoneyAmount(), money);
    EXPECT_DOUBLE_EQ(salon.statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT"), best);
    EXPECT_EQ(salon.Attended(), attended);
}

TEST_F(SalonSliceTest, WithinAnHourOfClosingEveryClientHasLeft) {
    // Saved at 20:30, half an hour before the "open" window (9:00 to 21:00) ends.
    ASSERT_TRUE(WriteReturningSave(rig, {{"gameTime", 2030}}));
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application));
    const Salon salon = Services(application);
    ASSERT_TRUE(salon.complete());
    ASSERT_NE(salon.clock, nullptr);
    std::size_t most = 0;
    // The frame limit is 60 s of play, which is four game hours at 15 s each, while the half hour
    // needs about 7.5 s. It only keeps a stopped clock from looping for ever.
    while (salon.clock->GameTime() < 2100 && frame_ < 60 * 60) {
        Frame(application);
        // Keeps the highest number present at once, as the salon may be empty on the frame it
        // closes; without a client the check at 22:00 would prove nothing.
        most = std::max(most, salon.clients->Clients().size());
    }
    // The loop also ends at the frame limit, so the hour has to be checked before anything is
    // concluded from it.
    ASSERT_GE(salon.clock->GameTime(), 2100);
    EXPECT_GT(most, 0u) << "clients came while the salon was open";
    while (salon.clock->GameTime() < 2200 && frame_ < 60 * 120) Frame(application);
    ASSERT_GE(salon.clock->GameTime(), 2200);
    std::map<std::string, int> where;
    // Grouped by place, so a failure shows where the clients stayed and not just how many.
    for (const auto& client : salon.clients->Clients()) ++where[ClientWhere(*client)];
    EXPECT_TRUE(where.empty()) << "still in the salon at 22:00: " << ::testing::PrintToString(where);
}

TEST_F(SalonSliceTest, AtClosingClientsInServiceFinishAndPayAndTheOthersLeave) {
    // Saved at 20:40, twenty game minutes before the "open" window (9:00 to 21:00) ends.
    ASSERT_TRUE(WriteReturningSave(rig, {{"gameTime", 2040}}));
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application));
    const Salon salon = Services(application);
    ASSERT_TRUE(salon.complete());
    ASSERT_NE(salon.clock, nullptr);
    while (salon.clock->GameTime() < 2100 && frame_ < 60 * 60) Frame(application);
    ASSERT_GE(salon.clock->GameTime(), 2100);

    // Who is where when the salon closes: past the desk a client is in service.
    const std::set<std::string> inService{"Shampoo", "Cutting", "Paying"};
    // What a client was doing when the salon closed and the last values read before it left.
    struct Fate {
        bool inService = false;
        std::string atClosing;
        std::string last;
        float paid = 0;
        bool gone = false;
    };
    // Taken once, on the first frame at or after 21:00. Whoever is not in this map later on came
    // in after closing.
    std::map<std::shared_ptr<rules::ClientController>, Fate> fates;
    for (const auto& client : salon.clients->Clients())
        fates[client] = {inService.contains(client->State()), ClientWhere(*client), "", 0, false};
    // With nobody inside, the loops below would pass without checking anything.
    ASSERT_FALSE(fates.empty()) << "nobody in the salon at closing";

    // Until every client has left, at most two game hours.
    while (!salon.clients->Clients().empty() && salon.clock->GameTime() < 2300) {
        Frame(application);
        const auto& list = salon.clients->Clients();
        for (auto& [client, fate] : fates) {
            if (fate.gone) continue;
            if (std::find(list.begin(), list.end(), client) == list.end()) {
                fate.gone = true;
                continue;
            }
            // Refreshed on each frame the client is still listed, so after it has gone these are
            // the values of its last frame.
            fate.paid = client->Wallet()->TotalMoneyExpenses();
            fate.last = ClientWhere(*client);
        }
        // Checked on each frame, so a client that comes late and leaves again before the end is
        // noticed as well.
        for (const auto& client : list) EXPECT_TRUE(fates.contains(client)) << "a client came after closing";
    }
    // Filled only when the loop ended at 23:00 with clients still listed.
    std::map<std::string, int> stuck;
    for (const auto& client : salon.clients->Clients()) ++stuck[ClientWhere(*client)];
    EXPECT_TRUE(stuck.empty()) << "still in the salon at 23:00: " << ::testing::PrintToString(stuck);
    for (const auto& [client, fate] : fates) {
        // Both directions are checked: a client in service at closing must have paid by the time
        // it left, and one still waiting must not have been charged.
        if (fate.inService)
            EXPECT_GT(fate.paid, 0.0f) << "client " << client->Id() << " in service at " << fate.atClosing
                                       << " left unpaid after " << fate.last;
        else
            EXPECT_EQ(fate.paid, 0.0f) << "client " << client->Id() << " waiting at " << fate.atClosing
                                       << " was served after closing";
    }
}

TEST_F(SalonSliceTest, AGameDayWithFixedDeltasGivesTheSameSaveTwice) {
    // A static value, so it holds for both days. It is set before either game is built, so that
    // both draw the same random numbers.
    wiring::GameSceneInstaller::randomSeed = 20261228u;
    // A day after the returning player's save was made, on the server and on the device.
    constexpr std::int64_t kServerNow = 1767000000 + 24 * 3600;
    // Each day on a data folder and a local server of its own.
    const auto day = [&]() -> nlohmann::json {
        // Restarts the rhythm of the player's taps, so they fall on the same frames in both days
        // however long a day is made.
        frame_ = 0;
        gametest::LocalGameRig own([] { return kServerNow; });
        // Fatal assertions cannot be used in a lambda that returns a value. A failed step gives
        // null instead, which the is_object checks turn into a failure.
        if (!own.started || !gametest::WriteLocalSave(gametest::kReturningPlayerSave, own.options.dataDir))
            return nullptr;
        Application application(own.options, own.connection.Registration());
        // Makes a new clock for each day, starting at the same moment as the server's; a shared
        // one would begin the second day where the first ended.
        FixClocks(application, std::make_shared<platform::ManualDeviceClock>(
                                   platform::DateTime::FromUnixSeconds(kServerNow), platform::TimeSpan()));
        if (!BootToGameplay(application)) return nullptr;
        const Salon salon = Services(application);
        if (!salon.complete() || !salon.clock) return nullptr;
        // 10:30 to 10:30 the next day: 24 game hours of 15 s.
        for (int i = 0; i < 60 * 15 * 24; ++i) Frame(application);
        // After 60 * 15 * 24 = 21600 frames, or 360 s of play, the pause and one more frame write
        // the save that is compared.
        application.engine().application().SetPaused(true);
        application.Frame(kSliceDelta);
        return gametest::ReadLocalSaveDocument(own.options.dataDir);
    };
    const auto first = day();
    const auto second = day();
    // Comes before the assertions, because a failed one returns at once and would leave the seed
    // set for the tests that follow.
    wiring::GameSceneInstaller::randomSeed.reset();
    ASSERT_TRUE(first.is_object());
    ASSERT_TRUE(second.is_object());
    // A day in which clients came and paid, so the draws of the whole road took part.
    const auto& lastDay = first["cities"]["1"]["financialSummary"]["lastDaySummary"];
    // A missing member reads as 0 and fails here, with the whole summary in the message.
    EXPECT_GT(lastDay.value("visitsReceived", 0), 0) << lastDay.dump();
    EXPECT_GT(lastDay.value("cutsDone", 0), 0) << lastDay.dump();
    // Nothing is masked: with both clocks fixed the save timestamps repeat too.
    if (first != second) {
        // The differences are worked out only when the saves are unequal, and the text is cut to
        // 4000 characters to keep the log readable.
        const auto patch = nlohmann::json::diff(first, second);
        FAIL() << "the two days differ: " << patch.dump().substr(0, 4000);
    }
}

}  // namespace
}  // namespace salon::game
