/*
 * Follows game time from the clock down to the reception, the clients and the prop people.
 * TimeService ticks, TimeEventsListener passes minute and hour events to the schedule service, and
 * VeskoScheduleEventsListener turns window starts and ends into closing the reception and cueing
 * people. Recorders share one list of lines, so a test checks both what happened and in which
 * order. SalonClock wires the chain together; smaller tests use one part by itself. Times are
 * written as hour times 100 plus minute, so 2059 is 20:59.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/schedule/ScheduleService.h"
#include "modules/time/TimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneModel.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/time/TimeEventsListener.h"
#include "salon/game/time/VeskoScheduleEventsListener.h"
#include "salon/game/time/VeskoScheduleStaticModelsService.h"
#include "salon/game/time/VeskoScheduleTypeConverter.h"
#include "salon/game/time/VeskoTimeScheduled.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"

namespace salon::game::time {
namespace {

using Lines = std::vector<std::string>;
using modules::zones::ZoneController;

// Keeps no schedule: queries answer false or null, and clock events end up as lines in the shared
// list.
struct RecordingSchedules : modules::schedule::Primary::IScheduleService {
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int t) override { heard->push_back("schedule minute " + std::to_string(t)); }
    void OnGameHourElapsed(int t) override { heard->push_back("schedule hour " + std::to_string(t)); }
    void OnGameDayElapsed(int t) override { heard->push_back("schedule day " + std::to_string(t)); }
    [[nodiscard]] bool IsScheduleEventActive(const std::string&, int) const override { return false; }
    [[nodiscard]] bool IsScheduleEventActive(const std::string&, int, int, int) const override {
        return false;
    }
    [[nodiscard]] std::shared_ptr<modules::schedule::ScheduleModel> GetScheduleModel(
        const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] const Entries& ScheduleEntries() const override { return entries; }
    // Has to be set before the first clock event, since the handlers write through it.
    std::shared_ptr<Lines> heard;
    Entries entries;
};

// A zone that is a reception; built at level 1.
struct FakeReception : ZoneController, IReceptionQueue {
    FakeReception(std::string id, rules::eWorkAreaType area, int level, std::shared_ptr<Lines> heard)
        : ZoneController(std::make_shared<modules::zones::ZoneModel>(id, nullptr), nullptr, nullptr),
          area(area),
          heard(std::move(heard)) {
        // The level goes in after the base has received its model. In this body heard names the
        // parameter, already moved from, so code added here would have to reach the member through
        // this.
        model()->level = level;
    }
    [[nodiscard]] rules::eWorkAreaType WorkAreaType() const override { return area; }
    // The qualified call takes the zone's own answer, which depends on the level; without the
    // qualifier the method would call itself.
    [[nodiscard]] bool IsBuilt() const override { return ZoneController::IsBuilt(); }
    void OpenQueue() override { heard->push_back("open " + model()->id); }
    void CloseQueue() override { heard->push_back("close " + model()->id); }
    rules::eWorkAreaType area;
    std::shared_ptr<Lines> heard;
};

struct FakeZones : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    [[nodiscard]] std::shared_ptr<ZoneController> Find(const std::string&) const override { return nullptr; }
    // Asks each zone at the moment of the call and keeps the order of insertion, so a zone whose
    // level has changed since the last search is judged anew.
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Find(
        const Predicate& predicate) const override {
        std::vector<std::shared_ptr<ZoneController>> found;
        for (const auto& zone : zones)
            if (predicate(*zone)) found.push_back(zone);
        return found;
    }
    [[nodiscard]] std::shared_ptr<ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ZoneController>>& Zones() const override { return zones; }
    std::vector<std::shared_ptr<ZoneController>> zones;
};

struct RecordingWaitingArea : rules::Secondary::IWaitingAreaService {
    explicit RecordingWaitingArea(std::shared_ptr<Lines> heard) : heard(std::move(heard)) {}
    [[nodiscard]] bool IsThereAnyElementWaiting() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddElementToQueue(const std::shared_ptr<rules::IWaitingAreaQueueElement>&) override {}
    void Tick(float) override {}
    void RemoveAllElementsFromQueue() override { heard->push_back("waiting area emptied"); }
    std::shared_ptr<Lines> heard;
};

struct RecordingClients : IClientMachines {
    explicit RecordingClients(std::shared_ptr<Lines> heard) : heard(std::move(heard)) {}
    void SendToEveryClient(const char* fsmEvent) override {
        heard->push_back(std::string("clients ") + fsmEvent);
    }
    std::shared_ptr<Lines> heard;
};

// The clock, the salon's clock listener, the schedules over the game data's two windows, the schedule
// listener and the reception, wired as the game scene does, over fake zones and clients.
struct SalonClock {
    // Comes before the members whose initialisers use it. The lambdas in the constructor capture
    // this, so a SalonClock must not be moved after it is built.
    std::shared_ptr<Lines> heard = std::make_shared<Lines>();
    // Both listeners get it through a callback, not as a copied value, so a test can switch
    // gameplay off and on midway.
    bool gameplayRunning = true;
    std::shared_ptr<FakeZones> zones = std::make_shared<FakeZones>();
    std::shared_ptr<ReceptionService> reception = std::make_shared<ReceptionService>(
        ReceptionService::Ports{zones, std::make_shared<RecordingClients>(heard), {}});
    std::shared_ptr<modules::schedule::ScheduleService> schedules;
    std::shared_ptr<modules::time::TimeService> clock;

    SalonClock() {
        using Record = modules::schedule::ScheduleStaticModel;
        auto open = std::make_shared<Record>();
        open->id = open->type = "open";
        // Start and end pairs: open runs from 9:00 to 21:00, closed from 0:00 to 9:00 and from
        // 21:00 to 24:00. The windows meet without a gap, so 9:00 and 21:00 each end one type and
        // start the other.
        open->scheduleTimes = {900, 2100};
        auto closed = std::make_shared<Record>();
        closed->id = closed->type = "closed";
        closed->scheduleTimes = {0, 900, 2100, 2400};
        auto table = std::make_shared<VeskoScheduleStaticModelsService>([open, closed] {
            return std::vector<VeskoScheduleStaticModelsService::Row>{{"open", open}, {"closed", closed}};
        });
        auto running = [this] { return gameplayRunning; };
        // The last two ports just log: the spawn rate refresh, and the cue for prop people with
        // its schedule type.
        auto scheduleListener =
            std::make_shared<VeskoScheduleEventsListener>(VeskoScheduleEventsListener::Ports{
                running, reception, std::make_shared<RecordingWaitingArea>(heard),
                [this] { heard->push_back("spawn rate"); },
                [this](const std::string& type, const char* event) {
                    heard->push_back("prop people " + type + " " + event);
                }});
        schedules = std::make_shared<modules::schedule::ScheduleService>(
            std::make_shared<VeskoScheduleTypeConverter>(), table, scheduleListener);
        // The entries are set up before the clock exists, so even the first tick finds the
        // schedules ready.
        schedules->Initialize(VeskoScheduleTypeConverter::GetScheduleTypes());
        // The boost, main menu and tutorial ports are left empty, so no tutorial attempt mixes
        // into the log.
        auto timeListener = std::make_shared<TimeEventsListener>(
            TimeEventsListener::Ports{running,
                                      schedules,
                                      nullptr,
                                      [this](int t) { heard->push_back("spawner " + std::to_string(t)); },
                                      {},
                                      {}});
        clock = std::make_shared<modules::time::TimeService>(
            modules::time::TimeService::Ports{std::make_shared<const modules::time::TimeServiceSettings>(),
                                              nullptr,
                                              timeListener,
                                              {},
                                              nullptr});
    }

    void AddReception(const std::string& id, rules::eWorkAreaType area, int level = 1) {
        zones->zones.push_back(std::make_shared<FakeReception>(id, area, level, heard));
    }
    void StandOn(int unifiedTime) {
        // The zero-length tick lets the clock take up the new time and send whatever that causes;
        // clearing afterwards leaves a test with the events of its own minutes. Lines logged
        // before the call are lost as well.
        clock->SetGameTime(unifiedTime);
        clock->Tick(0);
        heard->clear();
    }
    // 15 seconds divided by 60 minutes is 0.25 seconds a minute.
    void OneMinute() { clock->Tick(0.25f); }  // a game hour is 15 real seconds
};

TEST(TimeEventsListenerTest, CrossingIntoAnHourCallsOnlyTheHourEventAndTheSpawnerCatchesUpNextMinute) {
    auto heard = std::make_shared<Lines>();
    bool running = true;
    auto schedules = std::make_shared<RecordingSchedules>();
    schedules->heard = heard;
    TimeEventsListener listener({[&] { return running; },
                                 schedules,
                                 nullptr,
                                 [&](int t) { heard->push_back("spawner " + std::to_string(t)); },
                                 {},
                                 {}});
    // The clock wants a shared pointer to a listener that lives on the stack, hence the deleter
    // that does nothing. The listener is declared first and so outlives the clock.
    modules::time::TimeService clock({std::make_shared<const modules::time::TimeServiceSettings>(),
                                      nullptr,
                                      std::shared_ptr<TimeEventsListener>(&listener, [](auto*) {}),
                                      {},
                                      nullptr});
    clock.SetGameTime(1959);
    clock.Tick(0);
    heard->clear();

    clock.Tick(0.25f);
    // 19:59 to 20:00 is an hour event and nothing else: no minute line and no call to the spawner,
    // which hangs on minute events and is next called at 20:01.
    EXPECT_EQ(*heard, (Lines{"schedule hour 2000"}));
    clock.Tick(0.25f);
    EXPECT_EQ(*heard, (Lines{"schedule hour 2000", "schedule minute 2001", "spawner 2001"}));

    // Paused gameplay or a cut-scene: every clock event is dropped.
    running = false;
    heard->clear();
    // Sixty ticks run from 20:01 to 21:01, so an hour change is among the dropped events, not just
    // minutes.
    for (int minute = 0; minute < 60; ++minute) clock.Tick(0.25f);
    EXPECT_TRUE(heard->empty());
}

// The ENERGY tutorial is tried at a game minute only while gameplay runs, no menu is open and tap-to-boost
// can be activated; hours alone never try it.
TEST(TimeEventsListenerTest, TriesTheEnergyTutorialEachMinuteOnlyOnTheMainMenuWithABoostReady) {
    struct Row {
        const char* name;
        bool running, onMainMenu, canBoost;
        int tries;
    };
    // The first row holds all three conditions; each other row takes away one, so a failure names
    // the condition that was ignored.
    for (const Row& row :
         {Row{"all hold", true, true, true, 1}, Row{"gameplay stopped", false, true, true, 0},
          Row{"a menu is open", true, false, true, 0}, Row{"boost not ready", true, true, false, 0}}) {
        int tries = 0;
        TimeEventsListener listener({[&] { return row.running; },
                                     nullptr,
                                     [&] { return row.canBoost; },
                                     {},
                                     [&] { return row.onMainMenu; },
                                     [&] { ++tries; }});
        // The expected count of 1 comes from this minute; the hour call after it must add nothing.
        listener.OnGameMinuteElapsed(901);
        listener.OnGameHourElapsed(1000);
        EXPECT_EQ(tries, row.tries) << row.name;
    }
    // Without the UI system's answer or the boost's, nothing is tried.
    int tries = 0;
    TimeEventsListener missing({[] { return true; }, nullptr, nullptr, {}, {}, [&] { ++tries; }});
    missing.OnGameMinuteElapsed(901);
    EXPECT_EQ(tries, 0);
}

TEST(ReceptionClosingTest, TheEndOfTheOpenWindowClosesTheReceptionAndCuesTheSalon) {
    SalonClock salon;
    salon.AddReception("reception_hair", rules::eWorkAreaType::ZezuvIder);
    salon.AddReception("reception_coffee", rules::eWorkAreaType::CoffeeShop);
    salon.StandOn(2058);
    salon.reception->Open();
    ASSERT_TRUE(salon.reception->IsOpen);
    salon.heard->clear();

    salon.OneMinute();  // 20:59
    // An ordinary minute touches no window edge, so the spawner's is the sole line.
    EXPECT_EQ(*salon.heard, (Lines{"spawner 2059"}));
    salon.heard->clear();
    salon.OneMinute();  // 21:00: "open" ends, "closed" starts
    // 21:00 is an hour event, so the spawner is silent. The closed window is reported first; the
    // end of open then closes both receptions, tells the clients, empties the waiting area and
    // cues the props last.
    EXPECT_EQ(*salon.heard,
              (Lines{"prop people closed SCHEDULE_STARTS", "close reception_hair", "close reception_coffee",
                     "clients RECEPTION_CLOSED", "waiting area emptied", "prop people open SCHEDULE_ENDS"}));
    EXPECT_FALSE(salon.reception->IsOpen);
    EXPECT_EQ(salon.reception->ReceptionByAreas.size(), 2u);  // kept through Close
}

TEST(ReceptionClosingTest, TheOpenWindowEndingDuringACutsceneLeavesTheReceptionOpen) {
    SalonClock salon;
    salon.AddReception("reception_hair", rules::eWorkAreaType::ZezuvIder);
    salon.StandOn(2059);
    salon.reception->Open();
    salon.gameplayRunning = false;
    // 21:00 passes while the listeners drop events, so the close that the window's end would bring
    // is not made.
    salon.OneMinute();
    EXPECT_TRUE(salon.reception->IsOpen);

    // The opening window's start re-rates spawning but does not open the reception.
    salon.gameplayRunning = true;
    // Closed by hand, because the half above left it open; StandOn then wipes the lines this
    // produces.
    salon.reception->Close();
    salon.StandOn(859);
    salon.OneMinute();
    EXPECT_EQ(*salon.heard,
              (Lines{"prop people closed SCHEDULE_ENDS", "spawn rate", "prop people open SCHEDULE_STARTS"}));
    EXPECT_FALSE(salon.reception->IsOpen);
}

TEST(ReceptionServiceTest, OpenRebuildsTheReceptionsFromTheZonesBuiltAtThatMoment) {
    SalonClock salon;
    salon.AddReception("reception_hair", rules::eWorkAreaType::ZezuvIder);
    salon.AddReception("reception_coffee", rules::eWorkAreaType::CoffeeShop, 0);  // not built
    salon.reception->Open();
    EXPECT_EQ(*salon.heard, (Lines{"open reception_hair"}));
    EXPECT_EQ(salon.reception->ReceptionByAreas.count(rules::eWorkAreaType::CoffeeShop), 0u);

    salon.reception->Close();
    // Index 1 is the coffee shop, the second one added. Raising its level changes nothing for the
    // reception until Open searches the zones again.
    salon.zones->zones[1]->model()->level = 1;
    salon.heard->clear();
    salon.reception->Open();
    EXPECT_EQ(*salon.heard, (Lines{"open reception_hair", "open reception_coffee"}));
    // Two entries after the second opening: the hair reception is not counted twice.
    EXPECT_EQ(salon.reception->ReceptionByAreas.size(), 2u);
    EXPECT_TRUE(salon.reception->IsOpen);
}

TEST(ScheduleDataTest, TypesByNameAndRecordsInTableOrder) {
    VeskoScheduleTypeConverter converter;
    EXPECT_EQ(VeskoScheduleTypeConverter::GetScheduleTypes(), (std::vector<int>{0, 1, 2}));
    // Matching is exact and case counts: Open with a capital falls back to 0, the same as a word
    // that is not a type.
    const struct {
        const char* text;
        int type;
    } rows[] = {{"open", 1}, {"closed", 2}, {"unknown", 0}, {"Open", 0}, {"", 0}};
    for (const auto& row : rows)
        EXPECT_EQ(converter.ConvertStringToScheduleType(row.text), row.type) << row.text;
    EXPECT_EQ(converter.ConvertScheduleTypeToString(1), "open");

    using Record = modules::schedule::ScheduleStaticModel;
    auto first = std::make_shared<Record>();
    first->type = "open";
    auto second = std::make_shared<Record>();
    second->type = "open";
    // The row keys differ from the record types, and both records are of type open. So lookups by
    // id can be told apart from lookups by type, where the first row wins.
    VeskoScheduleStaticModelsService table([&] {
        return std::vector<VeskoScheduleStaticModelsService::Row>{{"early", first}, {"late", second}};
    });
    EXPECT_EQ(table.ScheduleIds(), (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(table.FromType("open"), first);
    EXPECT_EQ(table.FromType("closed"), nullptr);
    EXPECT_EQ(table.FindScheduleStaticModel("late"), second);
    EXPECT_EQ(table.FindScheduleStaticModel("night"), nullptr);
}

TEST(VeskoTimeScheduledTest, AnElementWithOnlyAnActiveObjectShowsItInsideItsWindow) {
    platform::Engine engine;
    auto lamp = engine.world().CreateGameObject("Lamp");
    lamp->SetActive(false);
    VeskoTimeScheduled authored;
    authored.schedule = {{1800, 2200}};
    authored.activeObject = lamp;
    auto element = engine.world().CreateGameObject("Street")->AddComponent<VeskoTimeScheduled>(authored);
    modules::time::TimeService clock(
        {std::make_shared<const modules::time::TimeServiceSettings>(), nullptr, nullptr, {}, nullptr});
    clock.Register(element);
    clock.SetGameTime(1759);
    clock.Tick(0);
    EXPECT_FALSE(lamp->activeSelf());
    // Two game minutes at 0.25 seconds each take 17:59 to 18:01.
    clock.Tick(0.5f);  // 18:01
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(element->IsOnSchedule());
    // The end is exclusive: at exactly 22:00 the element is already out of its window.
    clock.SetGameTime(2200);
    clock.Tick(0);
    EXPECT_FALSE(lamp->activeSelf());
}

}  // namespace
}  // namespace salon::game::time
